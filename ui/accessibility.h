#pragma once

/*
 * What a screen reader is told about the program's own windows and pictures.
 * Qt exposes a top-level QWidget that is neither a main window nor a dialog
 * as a plain pane ("filler" on the Linux accessibility bus); the factory
 * installed here exposes it as a window. A window may also ask for a control
 * to be exposed as an image, and for its controls to be listed in reading
 * order, row by row from the top left, whatever order they are stacked in.
 * The program's own check box answers a screen reader's Toggle as a click,
 * and its client area leaves hidden controls out.
 */

#include <QList>
#include <QRect>

class QAccessibleEvent;
class QString;
class QWidget;

namespace accessibility {

// Installs the factory: once at start, after the QApplication and before any window is made (the
// factory installed last is asked first). Also thins the events sent to a screen reader (thinEvents).
void install();

// Takes back what install() put in place: Qt's own interfaces answer, and events go as they did.
void uninstall();

// Sends a screen reader only the text, caret and selection events it reads out: those of the control
// with the focus, and not a selection that stays empty. A screen reader that falls behind (Orca with
// typing at eight keys a second) throws its oldest events away, notices first. Whatever handled the
// events before (Qt's bridge, or a test's recorder) gets the rest. Installing again changes nothing.
void thinEvents();

// Whether thinEvents passes the event on. It keeps, for each control, whether its last selection
// sent was empty.
bool worthSending(QAccessibleEvent *event);

// Exposes the widget as an image, named by its accessible name.
void exposeAsImage(QWidget *widget);

// Lists the window's controls row by row from the top left: by the top edge, then the left edge.
void listInReadingOrder(QWidget *window);

// The order in which those places are read, row by row from the top left: indexes into places.
// A window whose controls are made in this order has Tab take them in it too.
QList<int> readingOrder(const QList<QRect> &places);

// Has a screen reader say the message now, showing nothing on screen: a notice of no size in the
// window, which screen readers present each time it appears.
void announce(QWidget *window, const QString &message);

// Moves the focus to the control, and has a screen reader say the message as it reads the control:
// a screen reader that is behind throws notices away, never the focus. The control carries the
// message before its name until the focus leaves it. Where no focus event can carry it (the focus is
// there already, or the window is not the active one) the message is a notice, as announce().
void announceWithFocus(QWidget *control, const QString &message);

// What the window last had a screen reader say (announce or announceWithFocus); empty if nothing.
QString lastNotice(QWidget *window);

// Has a screen reader say the window's last message again, if it has one: after another window's
// burst of events may have made the screen reader drop it.
void announceAgain(QWidget *window);

} // namespace accessibility
