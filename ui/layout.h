#pragma once

/*
 * Building a window from its layout table: controls placed in twips (15 to a
 * pixel), named, captioned and in their faces; the program's icon; reading
 * and extending multi-line boxes as "\r\n" text.
 */

#include "ui/fonts.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

class QIcon;
class QPlainTextEdit;
class QWidget;

namespace ui {

constexpr int twips(int value)
{
    return value / 15;
}

enum class Kind { Label, Button, CheckBox, TextBox, MultiLineBox, Line };

// One control of a window's layout, placed in twips from the top-left of the client area.
struct Control {
    const char *name; // its object name, by which tests find it
    Kind kind;
    const char *caption; // the caption, or for a text box its accessible name; marked for translation
    int left, top, width, height;
    FontSpec font = {};
    // For a check box beside free space: the width it may grow to, to the right, where its caption in
    // the language spoken needs more than `width` (its caption stands at its left, so a caption that
    // fits looks as in the layout). It grows by what the caption needs and no more. 0: it keeps `width`.
    int widest = 0;
};

// The controls built from a window's layout, each found by its row of the layout.
class Built
{
public:
    // The control built from that row, as the class its kind makes or one that class derives from:
    // QLabel, QPushButton, QCheckBox, QLineEdit, QPlainTextEdit, QFrame. A row that is not in the
    // layout, or a class the kind does not make, is a mistake in the window: it stops the program.
    template <class Widget>
    Widget *get(const Control &row) const
    {
        auto *widget = qobject_cast<Widget *>(at(row));
        if (!widget)
            notMadeAs(row, Widget::staticMetaObject.className());
        return widget;
    }

private:
    friend Built build(QWidget *parent, const char *context, const Control *const *rows, std::size_t count);

    QObject *at(const Control &row) const;
    [[noreturn]] static void notMadeAs(const Control &row, const char *className);

    std::vector<const Control *> rows;
    std::vector<QWidget *> widgets; // in the order of rows
};

// Calls work once, as soon as the window's first paint has reached the screen: for what that paint
// does not show.
void afterFirstPaint(QWidget *window, std::function<void()> work);

// The smiling face every window of the program carries.
QIcon programIcon();

// Creates each control of the layout as a child of parent, in the layout's order (the first at the
// bottom of the pile), named, placed and captioned as its row says. The captions are translated in
// context, the window's class name, as its own tr() translates.
Built build(QWidget *parent, const char *context, const Control *const *rows, std::size_t count);

template <std::size_t N>
Built build(QWidget *parent, const char *context, const Control *const (&layout)[N])
{
    return build(parent, context, layout, N);
}

// Sets a button's or a label's caption, and the name a screen reader announces with it.
void setCaption(QWidget *control, const QString &caption);

// Puts "\r\n" text into a multi-line box, with the caret at the start and the first line at the top.
void setBoxText(QPlainTextEdit *box, const QString &text);

// The text of a multi-line box with "\r\n" between its lines.
QString boxText(const QPlainTextEdit *box);

// Adds text ("\r\n" line ends) at the end of a box that only grows, at the cost of what is added,
// and scrolls the box to its end. Returns the position where the addition starts, for takeBackFrom().
int appendToBox(QPlainTextEdit *box, const QString &text);

// Removes everything from position to the end of the box, and shows the end of what remains.
void takeBackFrom(QPlainTextEdit *box, int position);

} // namespace ui
