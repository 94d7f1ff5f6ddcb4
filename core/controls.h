#pragma once

/*
 * The program's own kinds of control, so that screen readers meet them as
 * the mouse and keyboard do: a check box ticked through the accessibility
 * bus reacts exactly as to a click, and a window's client area lists only
 * the controls it shows (a hidden control is not offered to be pressed).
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
};

class CheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CheckBox(const QString &caption, QWidget *parent = nullptr);
};

class ClientArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClientArea(QWidget *parent = nullptr);
};

} // namespace ui
