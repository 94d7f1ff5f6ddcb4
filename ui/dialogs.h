#pragma once

/*
 * The program's dialogs: message boxes titled with its name, the questions
 * it asks before a new file or a close would lose words, and the one-line
 * prompt. A message the user did not ask for waits for a pause in their
 * typing (ui/unasked.h).
 */

#include <QMessageBox>
#include <QString>

#include <memory>

class QInputDialog;

class QWidget;

namespace ui {

inline constexpr char kTitle[] = "Brightmill";

// Makes a dialog that Qt makes (a message box, the prompt, the file dialog) one of the program's own
// windows as it is first shown: its lists, choices and tool buttons drawn with the program's focus
// ring (its buttons and one-line boxes have the edge and the ring of the program's style already),
// and the whole dialog within the free area of its screen, shrunk and moved into view where it would
// not fit (the file dialog at 200% on a small screen).
void adoptDialog(QWidget *dialog);

// A message box with one OK button as the program shows one (titled with its name, wide enough for
// the title, its buttons drawn as the program's own), and the one-line prompt's dialog; not yet
// shown.
std::unique_ptr<QMessageBox> messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text);
std::unique_ptr<QInputDialog> askDialog(QWidget *parent, const QString &question);

// Modal message boxes with one OK button, titled with the program's name.
void information(QWidget *parent, const QString &text);
void warning(QWidget *parent, const QString &text);

// Asks before a press makes a new ideas file, naming it, so that a stray keystroke in the path box
// never sends the user's words somewhere they did not choose; true to go on.
bool confirmNewFile(QWidget *parent, const QString &file);

// Asks before a window closes with typed answers that no press has recorded; true to close.
bool confirmClose(QWidget *parent);

// The modal one-line prompt; Cancel gives the empty text.
QString ask(QWidget *parent, const QString &question);

} // namespace ui
