#pragma once

/*
 * The program's own kinds of control, so that screen readers meet them as
 * the mouse and keyboard do: a check box ticked through the accessibility
 * bus reacts exactly as to a click, and a window's client area lists only
 * the controls it shows (a hidden control is not offered to be pressed).
 */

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
};

// The most a single-line box holds. Qt lays a line's whole text out again at every paint, so a
// box with megabytes in it would freeze the window; this much stays quick and is more than any
// answer needs.
inline constexpr int kLineLimit = 10000;
// The most one paste or drop adds to a multi-line box, for the same reason.
inline constexpr int kPasteLimit = 100000;

// A single-line box. Reached by the keyboard it keeps what it holds: the caret goes to the end and
// nothing is selected, so the next key adds to the text instead of replacing it. Typing or a paste
// beyond kLineLimit is refused whole, with a message, so nothing is cut and nothing already there
// is lost.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// A multi-line box that refuses, with a message, a paste or drop beyond kPasteLimit.
class TextArea : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextArea(QWidget *parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData *source) override;
};

// Tells the user, once the edit in progress is over, that text was refused for its length.
void refuseForLength(QWidget *box, int limit);

class ClientArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClientArea(QWidget *parent = nullptr);
};

} // namespace ui
