#pragma once

/*
 * A warning of the program's own shown inside a window instead of in a
 * message box: a bar laid over part of the window, which takes no focus at
 * all (showing it, clicking it or closing it leaves the keyboard where it is,
 * and nothing of it joins the window's tab order), which a screen reader
 * hears as it appears, and which stays until the user closes it (its close
 * button, or Escape in the window) or the window takes it away.
 */

#include <QFrame>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QScrollArea;

namespace ui {

class WarningBar : public QFrame
{
    Q_OBJECT

public:
    // Hidden until say(). Named name, its words name + "Text" and its close button name + "Close".
    // It takes the room given, in parent's pixels: as wide as it, its foot at the room's foot and as
    // tall as its words need, up to the room's height (beyond which they scroll).
    WarningBar(QWidget *parent, const QString &name, const QRect &room);

    // Shows the words, in place of any before, over whatever lies in its room, and has a screen
    // reader say them.
    void say(const QString &text);
    // Takes the bar away, as its close button does.
    void dismiss();
    // The words on show (line breaks as "\n"), or empty while hidden.
    QString text() const;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void colour();
    void place();

    QRect room;
    QLabel *icon = nullptr;
    QLabel *words = nullptr;
    QScrollArea *scroll = nullptr;
    QPushButton *close = nullptr;
    bool colouring = false;
};

} // namespace ui
