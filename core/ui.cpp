#include "core/ui.h"

#include "core/controls.h"
#include "core/lazyicon.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColor>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// The Windows faces the layouts name, and the metric-compatible families that stand in for them,
// in the order fontconfig prefers them.
struct StandIns {
    const char *face;
    const char *standIns[2];
};

constexpr StandIns kStandIns[] = {
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Comic Sans MS", {"Comic Neue", "Comic Relief"}},
};

// The family a layout's face is drawn in: the face where it is installed, else the first of its
// stand-ins that is, else the face, for fontconfig to match. Asked for a family it does not have, Qt
// searches fontconfig's fallbacks twice for each face (one instruction in twenty of those run before
// the first frame) before it arrives at the same stand-in; asked for the stand-in by name, it finds it at once.
QString installedFamily(const char *face)
{
    static QHash<QString, QString> found;
    const QString wanted = QString::fromLatin1(face);
    if (const auto known = found.constFind(wanted); known != found.cend())
        return *known;
    const QStringList installed = QFontDatabase::families();
    QStringList candidates{wanted};
    for (const StandIns &row : kStandIns) {
        if (wanted == QLatin1String(row.face))
            candidates << QString::fromLatin1(row.standIns[0]) << QString::fromLatin1(row.standIns[1]);
    }
    QString family = wanted;
    for (const QString &candidate : std::as_const(candidates)) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            family = candidate;
            break;
        }
    }
    found.insert(wanted, family);
    return family;
}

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
        return new TextBox(parent);
    }
    case Kind::MultiLineBox: {
        auto *box = new TextArea(parent);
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

// A message box is as wide as its text, which for "Time up!" leaves no room for the title bar to
// show "Brightmill" whole; this widens it to the title, its icon and the window buttons beside it.
void fitTitle(QMessageBox &box)
{
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 2 + 160;
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}

void message(QWidget *parent, QMessageBox::Icon icon, const QString &text, bool unasked = false)
{
    QMessageBox box(icon, QString::fromLatin1(kTitle), text, QMessageBox::Ok, parent);
    fitTitle(box);
    if (unasked)
        new KeyGuard(&box);
    box.exec();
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

QFont font(const FontSpec &wanted)
{
    QFont result(installedFamily(wanted.family));
    result.setPointSizeF(wanted.points);
    result.setBold(wanted.bold);
    return result;
}

void substituteFonts()
{
    for (const StandIns &face : kStandIns)
        QFont::insertSubstitutions(QString::fromLatin1(face.face),
                                   {QString::fromLatin1(face.standIns[0]), QString::fromLatin1(face.standIns[1])});
}

QIcon programIcon()
{
    // Every size desktops ask for, as the build embeds and installs them (BRIGHTMILL_ICON_SIZES in
    // CMakeLists.txt); each file is read only when a size near it is first shown.
    return lazyicon::fromFiles(QStringLiteral(":/icon%1.png"), {BRIGHTMILL_ICON_SIZES});
}

namespace {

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

namespace {

double luminance(const QColor &colour)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

} // namespace

double contrast(const QColor &one, const QColor &other)
{
    const double a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableRed(const QColor &background)
{
    constexpr double kLeast = 4.5;
    // Pure red is lightness 0.5; step towards black on a light window, towards white on a dark one.
    const bool dark = luminance(background) < 0.18;
    for (int step = 0; step <= 100; ++step) {
        const double lightness = dark ? 0.5 + step * 0.005 : 0.5 - step * 0.005;
        const QColor red = QColor::fromHslF(0.0f, 1.0f, float(lightness));
        if (contrast(red, background) >= kLeast)
            return red;
    }
    return dark ? QColor(Qt::white) : QColor(Qt::black);
}

KeyGuard::KeyGuard(QWidget *dialog) : QObject(dialog), dialog(dialog)
{
    setObjectName(QStringLiteral("keyGuard"));
    // Keys go to the dialog's focused child, and shortcuts are looked up before: the whole program's
    // events are watched, and only those meant for this dialog held back.
    qApp->installEventFilter(this);
    QTimer::singleShot(kUnaskedKeyPauseMs, this, &KeyGuard::lift);
}

KeyGuard::~KeyGuard()
{
    qApp->removeEventFilter(this);
}

void KeyGuard::lift()
{
    held = false;
    qApp->removeEventFilter(this);
}

bool KeyGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut: {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (held && widget && (widget == dialog || dialog->isAncestorOf(widget)))
            return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void unaskedInformation(QWidget *parent, const QString &text)
{
    message(parent, QMessageBox::Information, text, true);
}

void unaskedWarning(QWidget *parent, const QString &text)
{
    message(parent, QMessageBox::Warning, text, true);
}

void information(QWidget *parent, const QString &text)
{
    message(parent, QMessageBox::Information, text);
}

void warning(QWidget *parent, const QString &text)
{
    message(parent, QMessageBox::Warning, text);
}

bool confirmNewFile(QWidget *parent, const QString &file)
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kTitle),
                    QCoreApplication::translate("ui", "Brightmill will keep your ideas in a new file: %1").arg(file),
                    QMessageBox::NoButton, parent);
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    fitTitle(box);
    box.exec();
    return box.clickedButton() == ok;
}

bool confirmClose(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kTitle),
                    QCoreApplication::translate(
                        "ui", "Your answers to this exercise are not in your ideas file yet. Close anyway?"),
                    QMessageBox::NoButton, parent);
    QPushButton *close = box.addButton(QCoreApplication::translate("ui", "Close"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("ui", "Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    fitTitle(box);
    box.exec();
    return box.clickedButton() == close;
}

QString ask(QWidget *parent, const QString &question)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QString::fromLatin1(kTitle));
    dialog.setLabelText(question);
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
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

#include "ui.moc"
