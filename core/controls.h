#pragma once

/*
 * The program's own kinds of control, so that screen readers meet them as
 * the mouse and keyboard do: a check box ticked through the accessibility
 * bus reacts exactly as to a click, and a window's client area lists only
 * the controls it shows (a hidden control is not offered to be pressed).
 * Every control shows that it has the focus, however the focus came to it:
 * a button as the style draws it, a check box with a ring around its box and
 * caption, and the controls the style draws no focus on (the multi-line
 * boxes, the pictures) with a ring around them.
 */

#include <QCheckBox>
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
    void initStyleOption(QStyleOptionButton *option) const override;
};

class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(const QString &caption, QWidget *parent = nullptr);

protected:
    void initStyleOption(QStyleOptionButton *option) const override;
    void paintEvent(QPaintEvent *event) override;
};

class ClientArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClientArea(QWidget *parent = nullptr);
};

// What lies around a control, for its focus ring to stand out from.
enum class Around {
    Plain,    // the window's ground: a ring of the highlight colour
    Pictures, // other pictures: the ring has white lines on both sides
};

// While the control has the focus, a ring in the colour scheme's highlight colour lies over its
// outer edge and the pixel outside it (among pictures, over its border with a white line on
// either side), drawn in whole device pixels; without the focus the control looks as it always
// does. The ring stays out of the mouse's way and out of what a screen reader lists.
void showFocusRing(QWidget *control, Around around = Around::Plain);

} // namespace ui
