#pragma once

/*
 * The program's own kinds of control, so that screen readers meet them as
 * the mouse and keyboard do: a check box ticked through the accessibility
 * bus reacts exactly as to a click, and a window's client area lists only
 * the controls it shows (a hidden control is not offered to be pressed).
 * Every control shows that it has the focus, however the focus came to it,
 * with a ring two pixels wide or more that stands out at 3:1 from the window
 * and from what it covers: a button and a single-line box over their edge and
 * inside it (drawn by the program's style, ui/style.h), a check box around
 * its square and caption, the multi-line boxes, a dialog's lists and the
 * pictures around them (the rings made here). Every control's edge stands
 * out at 3:1 from the window, in the scheme's colours, light or dark.
 */

#include "core/limits.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace ui {

// Enter presses the button that has the focus, as Space does, without making it a default button.
class Button : public QPushButton
{
    Q_OBJECT
public:
    explicit Button(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(const QString &caption, QWidget *parent = nullptr);

    // Where the style draws the square and the caption (every pixel of its letters), in the control's
    // pixels.
    QRect square() const;
    QRect caption() const;
    // The width the control needs to hold its caption whole: to the end of its letters' advance and
    // of every pixel of them, whatever its width now.
    int widthForCaption() const;
};

// A single-line box. Reached by the keyboard it keeps what it holds: the caret goes to the end and
// nothing is selected, so the next key adds to the text instead of replacing it. Typing or a paste
// beyond kLineLimit is refused whole, with a message, so nothing is cut and nothing already there
// is lost.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

Q_SIGNALS:
    // An edit was refused for its length, once it is over: the message for the user (ui/layout.cpp
    // shows it, as every box is made there).
    void refused(const QString &message);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// A multi-line box that refuses, with a message, a paste or drop beyond kPasteLimit, and any edit
// that would take it beyond kAreaLimit.
class TextArea : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextArea(QWidget *parent = nullptr);

Q_SIGNALS:
    // As TextBox::refused.
    void refused(const QString &message);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    // Whether adding this many characters in place of the selection keeps the box within its limit.
    bool fits(qsizetype adding) const;
};

// Has the box tell the user (its refused signal), once the edit in progress is over, that text was
// refused for its length.
void refuseForLength(QWidget *box, int limit);

class ClientArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClientArea(QWidget *parent = nullptr);
};

// What lies around a control, for its focus ring to stand out from.
enum class Around {
    Plain,    // the window's ground: a ring of the highlight colour, taken towards the text until it
              // stands out at 3:1 from the window and from what it covers
    Pictures, // other pictures: the ring's core has white lines on both sides and stands out from them
};

// While the control has the focus, a ring three pixels wide lies over its outer edge and the two
// pixels outside it, where the window's ground is (for a list that fills its pane of a dialog, over
// the pane's edge). Among pictures it lies over the border and the two outside, a white line on
// either side of its core, and the picture comes above any that partly cover it until the focus
// leaves. Drawn in whole device pixels, above the control's neighbours; without the
// focus the control looks as it always does. The ring stays out of the mouse's way and out of what
// a screen reader lists.
// A control framed in the scheme's shades (a multi-line box, a chart) has its frame's outer pixel
// drawn over in the edge colour, which stands out at 3:1 from the window; one framed in a colour
// of its own (a gallery's black) keeps it.
void showFocusRing(QWidget *control, Around around = Around::Plain);

} // namespace ui
