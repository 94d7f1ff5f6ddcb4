#include "ui/layout.h"

#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/lazyicon.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>

namespace ui {
namespace {

QWidget *create(QWidget *parent, const Control &control, const QString &caption)
{
    switch (control.kind) {
    case Kind::Label:
        return new QLabel(caption, parent);
    case Kind::Button:
        return new Button(caption, parent);
    case Kind::CheckBox:
        return new CheckBox(caption, parent);
    case Kind::TextBox: {
        auto *box = new TextBox(parent);
        QObject::connect(box, &TextBox::refused, box, [box](const QString &message) { ui::warning(box->window(), message); });
        return box;
    }
    case Kind::MultiLineBox: {
        auto *box = new TextArea(parent);
        QObject::connect(box, &TextArea::refused, box,
                         [box](const QString &message) { ui::warning(box->window(), message); });
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // A plain one-pixel box, drawn in whole device pixels: at 100% it is Fusion's own frame, which
        // at 150% falls between device pixels and vanishes under the scroll bars.
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setForegroundRole(QPalette::Mid);
        // Tab moves on to the next control, as in every other box; the text takes no tab characters.
        box->setTabChangesFocus(true);
        // The style shows no focus on such a box: without the ring, a key typed into it goes unseen.
        // The frame is drawn over in the edge colour, which stands out from the window as the mid
        // tone does not.
        showFocusRing(box);
        return box;
    }
    case Kind::Line: {
        auto *line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        line->setFocusPolicy(Qt::NoFocus);
        return line;
    }
    }
    return nullptr;
}

class AfterFirstPaint : public QObject
{
    Q_OBJECT

public:
    AfterFirstPaint(QWidget *window, std::function<void()> work) : QObject(window), work(std::move(work))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window's own paint comes first in a repaint; the queued call runs once the whole window
        // has been drawn and sent to the screen.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    work();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> work;
};

} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> work)
{
    new AfterFirstPaint(window, std::move(work));
}

QIcon programIcon()
{
    // Every size desktops ask for, as the build embeds and installs them (BRIGHTMILL_ICON_SIZES in
    // CMakeLists.txt); each file is read only when a size near it is first shown.
    return lazyicon::fromFiles(QStringLiteral(":/icon%1.png"), {BRIGHTMILL_ICON_SIZES});
}

namespace {

// A check box whose caption, as translated, needs more than the layout's width: as wide as every
// pixel of the caption needs, up to the widest its row allows.
void widenToCaption(QWidget *widget, const Control &control)
{
    auto *box = qobject_cast<CheckBox *>(widget);
    if (!box)
        qFatal("%s may grow with its caption only as a check box", control.name);
    const int needed = box->widthForCaption();
    if (needed > box->width())
        box->resize(std::min(needed, twips(control.widest)), box->height());
}

QWidget *buildOne(QWidget *parent, const char *context, const Control &control)
{
    const QString caption = QCoreApplication::translate(context, control.caption);
    QWidget *widget = create(parent, control, caption);
    widget->setObjectName(QString::fromLatin1(control.name));
    widget->setFont(font(control.font));
    // Screen readers name a control by its caption; a text box by what it holds.
    widget->setAccessibleName(caption);
    if (control.kind == Kind::Line) {
        // A line runs from (left, top) to (left + width, top): one pixel high.
        widget->setGeometry(twips(control.left), twips(control.top), twips(control.width), 1);
    } else {
        widget->setGeometry(twips(control.left), twips(control.top), twips(control.width), twips(control.height));
    }
    if (control.widest > 0)
        widenToCaption(widget, control);
    return widget;
}

} // namespace

Built build(QWidget *parent, const char *context, const Control *const *rows, std::size_t count)
{
    Built built;
    built.rows.assign(rows, rows + count);
    for (std::size_t i = 0; i < count; ++i)
        built.widgets.push_back(buildOne(parent, context, *rows[i]));
    return built;
}

QObject *Built::at(const Control &row) const
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == &row)
            return widgets[i];
    }
    qFatal("%s is not in the layout that was built", row.name);
}

void Built::notMadeAs(const Control &row, const char *className)
{
    qFatal("%s was not built as a %s", row.name, className);
}

void setCaption(QWidget *control, const QString &caption)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(caption);
    control->setAccessibleName(caption);
}

void setBoxText(QPlainTextEdit *box, const QString &text)
{
    // The box keeps paragraphs, not line-end characters.
    box->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->moveCursor(QTextCursor::Start);
}

QString boxText(const QPlainTextEdit *box)
{
    return box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

namespace {

// The end of what a box holds in view, as a log shows its newest lines.
void showEnd(QPlainTextEdit *box)
{
    box->moveCursor(QTextCursor::End);
    box->ensureCursorVisible();
    box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
}

} // namespace

int appendToBox(QPlainTextEdit *box, const QString &text)
{
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    const int start = cursor.position();
    // The box keeps paragraphs, not line-end characters: "\r\n" becomes one paragraph break.
    QString paragraphs = text;
    paragraphs.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(paragraphs);
    showEnd(box);
    return start;
}

void takeBackFrom(QPlainTextEdit *box, int position)
{
    QTextCursor cursor(box->document());
    cursor.setPosition(position);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    showEnd(box);
}

} // namespace ui

#include "layout.moc"
