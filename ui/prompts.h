#pragma once

/*
 * The questions a press (or a close) puts to the user and the messages it
 * shows on the way, behind one interface held in the windows' shared
 * context: the program's dialogs answer them on screen (ui/dialogs.h), and a
 * test puts in their place answers of its own, so that a press that asks
 * needs no dialog on screen and nothing that waits for one.
 */

class QString;
class QWidget;

namespace ui {

class Prompts
{
public:
    Prompts() = default;
    virtual ~Prompts() = default;
    Prompts(const Prompts &) = delete;
    Prompts &operator=(const Prompts &) = delete;

    // A message with one OK button, over parent.
    virtual void information(QWidget *parent, const QString &text) = 0;
    virtual void warning(QWidget *parent, const QString &text) = 0;
    // Before a press makes a new ideas file, naming it; true to go on.
    virtual bool confirmNewFile(QWidget *parent, const QString &file) = 0;
    // Before a window closes with typed words that no press has recorded; true to close.
    virtual bool confirmClose(QWidget *parent) = 0;
};

// The program's own: each a modal dialog of ui/dialogs.h, as the user sees it.
class Dialogs final : public Prompts
{
public:
    void information(QWidget *parent, const QString &text) override;
    void warning(QWidget *parent, const QString &text) override;
    bool confirmNewFile(QWidget *parent, const QString &file) override;
    bool confirmClose(QWidget *parent) override;
};

} // namespace ui
