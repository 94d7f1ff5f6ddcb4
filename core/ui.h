#pragma once

/*
 * Helpers every window shares: building controls from a layout table (sizes
 * in twips, 15 to a pixel), the program's message boxes, and reading and
 * extending multi-line boxes as "\r\n" text.
 */

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

class QColor;
class QFont;
class QIcon;
class QPlainTextEdit;
class QWidget;

namespace ui {

inline constexpr char kTitle[] = "Brightmill";

constexpr int twips(int value)
{
    return value / 15;
}

enum class Kind { Label, Button, CheckBox, TextBox, MultiLineBox, Line };

struct FontSpec {
    const char *family = "Arial";
    double points = 8.25;
    bool bold = false;
};

// One control of a window's layout, placed in twips from the top-left of the client area.
struct Control {
    const char *name; // its object name, by which tests find it
    Kind kind;
    const char *caption; // the caption, or for a text box its accessible name; marked for translation
    int left, top, width, height;
    FontSpec font = {};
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

// The face as the installed family that draws it: the face itself, or where it is missing, the
// stand-in that substituteFonts() names for it.
QFont font(const FontSpec &wanted);

// The layouts name Windows faces; registers the metric-compatible families that stand in for them.
void substituteFonts();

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

// The contrast ratio of two colours as the accessibility guidelines define it, from 1 to 21.
double contrast(const QColor &one, const QColor &other);

// The red closest to pure red that reads on the background at a contrast of at least 4.5:1:
// darker on a light window, lighter on a dark one.
QColor readableRed(const QColor &background);

// Modal message boxes with one OK button, titled with the program's name.
void information(QWidget *parent, const QString &text);
void warning(QWidget *parent, const QString &text);

// A message that comes without the user asking for it (a background write's warning, "Time up!"),
// perhaps while they type: for its first kUnaskedKeyPauseMs it takes no keys, so that keys meant
// for an answer box never answer it unseen.
inline constexpr int kUnaskedKeyPauseMs = 1000;
void unaskedInformation(QWidget *parent, const QString &text);
void unaskedWarning(QWidget *parent, const QString &text);

// Holds back every key meant for the dialog it is made in until lift(), which a timer calls after
// kUnaskedKeyPauseMs. Named "keyGuard", so that tests can lift it without waiting.
class KeyGuard : public QObject
{
    Q_OBJECT

public:
    explicit KeyGuard(QWidget *dialog);
    ~KeyGuard() override;
    bool holding() const { return held; }

public Q_SLOTS:
    void lift();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *dialog;
    bool held = true;
};

// Asks before a press makes a new ideas file, naming it, so that a stray keystroke in the path box
// never sends the user's words somewhere they did not choose; true to go on.
bool confirmNewFile(QWidget *parent, const QString &file);

// Asks before a window closes with typed answers that no press has recorded; true to close.
bool confirmClose(QWidget *parent);

// The modal one-line prompt; Cancel gives the empty text.
QString ask(QWidget *parent, const QString &question);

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
