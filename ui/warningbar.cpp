#include "ui/warningbar.h"

#include "ui/accessibility.h"
#include "ui/contrast.h"
#include "ui/controls.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

namespace ui {
namespace {

// The tint that marks a warning, blended into the window's own colour.
const QColor kAmber(255, 193, 7);
// The words stand out from the tint at least this much (the guidelines' enhanced contrast).
constexpr double kWordsContrast = 7.0;
constexpr int kIconSize = 20;

QColor mix(const QColor &from, const QColor &to, double part)
{
    const QColor a = from.toRgb(), b = to.toRgb();
    const auto channel = [part](int x, int y) { return int(x + (y - x) * part + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()));
}

// The words as the bar shows them: the message's paragraphs one to a line, so that more of them fit.
QString shown(const QString &text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    while (lines.contains(QLatin1String("\n\n")))
        lines.replace(QLatin1String("\n\n"), QLatin1String("\n"));
    return lines.trimmed();
}

} // namespace

WarningBar::WarningBar(QWidget *parent, const QString &name, const QRect &room) : QFrame(parent), room(room)
{
    setObjectName(name);
    setAccessibleName(QCoreApplication::translate("ui", "Warning"));
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 4, 4);
    row->setSpacing(6);

    icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(kIconSize, kIconSize));
    icon->setFixedSize(kIconSize, kIconSize);
    row->addWidget(icon, 0, Qt::AlignTop);

    // Selectable with the mouse, so that a folder's name can be copied; never by the keyboard, which
    // would give the words a place in the tab order.
    words = new QLabel(this);
    words->setObjectName(name + QStringLiteral("Text"));
    words->setWordWrap(true);
    words->setTextFormat(Qt::PlainText);
    words->setTextInteractionFlags(Qt::TextSelectableByMouse);
    words->setFocusPolicy(Qt::NoFocus);
    words->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(words);
    scroll->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    row->addWidget(scroll, 1);

    close = new Button(QCoreApplication::translate("ui", "Close"), this);
    close->setObjectName(name + QStringLiteral("Close"));
    close->setAccessibleName(QCoreApplication::translate("ui", "Close the warning"));
    close->setFocusPolicy(Qt::NoFocus);
    row->addWidget(close, 0, Qt::AlignTop);
    connect(close, &QPushButton::clicked, this, &WarningBar::dismiss);

    // The keyboard's way to close it, while it is there: Escape anywhere in the window.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &WarningBar::dismiss);

    colour();
    hide();
}

void WarningBar::say(const QString &text)
{
    words->setText(shown(text));
    place();
    raise(); // over every control in its room
    show();
    accessibility::announce(window(), text);
}

void WarningBar::dismiss()
{
    hide();
    words->clear();
}

QString WarningBar::text() const
{
    return isHidden() ? QString() : words->text();
}

void WarningBar::place()
{
    const QMargins margins = layout()->contentsMargins();
    const int spacing = layout()->spacing();
    const int wordsWidth =
        room.width() - margins.left() - margins.right() - icon->width() - spacing * 2 - close->sizeHint().width();
    const int needed = std::max(words->heightForWidth(std::max(wordsWidth, 1)), close->sizeHint().height()) +
                       margins.top() + margins.bottom();
    const int height = std::min(needed, room.height());
    setGeometry(room.left(), room.bottom() + 1 - height, room.width(), height);
}

// Its ground is the window's own colour with as much of the warning's amber as leaves the words
// standing out from it, in a light scheme or a dark one; its edge is the grey that shows against
// both the bar and the window around it.
void WarningBar::colour()
{
    if (colouring)
        return;
    colouring = true;
    const QPalette around = parentWidget() ? parentWidget()->palette() : QPalette();
    const QColor window = around.color(QPalette::Window);
    const QColor text = around.color(QPalette::WindowText);
    QColor ground = window;
    for (double part = 0.35; part > 0; part -= 0.05) {
        const QColor tinted = mix(window, kAmber, part);
        if (contrast(tinted, text) >= kWordsContrast) {
            ground = tinted;
            break;
        }
    }
    QPalette own = around;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        own.setColor(group, QPalette::Window, ground);
    setPalette(own);
    colouring = false;
}

void WarningBar::changeEvent(QEvent *event)
{
    // The scheme changed: the tint follows it.
    if (event->type() == QEvent::PaletteChange)
        colour();
    QFrame::changeEvent(event);
}

void WarningBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    const QColor window = parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white);
    QPainter painter(this);
    painter.setPen(QPen(lineBetween(palette().color(QPalette::Window), window), 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace ui
