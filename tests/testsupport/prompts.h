#pragma once

/*
 * Answers a press's questions and takes its messages in place of the
 * program's dialogs, for as long as it lives: nothing is shown and nothing
 * waits, so a test of a press that asks needs no timer. It notes each
 * question and message in order (what it was, over which window, its text)
 * and answers the questions from the answers it was given, first to last.
 */

#include "ui/context.h"
#include "ui/prompts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <initializer_list>

namespace testsupport {

class ScriptedPrompts final : public ui::Prompts
{
public:
    // What the program asked or said.
    struct Asked {
        QString kind;   // "information", "warning", "confirmNewFile" or "confirmClose"
        QString window; // the objectName of the window it came over
        QString text;   // the message, or the file a new-file question names
    };

    // Takes the place of the context's prompts, answering its questions with these answers in order
    // (true: OK, or Close at the close question); gives the place back when it goes.
    explicit ScriptedPrompts(brightmill::Context &context, std::initializer_list<bool> answers = {});
    ~ScriptedPrompts() override;

    // One more answer, after those still waiting.
    void answer(bool yes) { answers.push_back(yes); }

    const QList<Asked> &asked() const { return noted; }
    // The kinds alone, in order: {"confirmNewFile", "information"}.
    QStringList kinds() const;
    // Questions that came with no answer left: each was answered no (Cancel, which loses nothing).
    int unanswered() const { return withoutAnswer; }
    // Answers given that no question took.
    int answersLeft() const { return int(answers.size()); }
    // Forgets what was asked so far; the answers still waiting stay.
    void forget() { noted.clear(); }

    void information(QWidget *parent, const QString &text) override;
    void warning(QWidget *parent, const QString &text) override;
    bool confirmNewFile(QWidget *parent, const QString &file) override;
    bool confirmClose(QWidget *parent) override;

private:
    bool next();
    void note(const char *kind, QWidget *parent, const QString &text);

    brightmill::Context &context;
    ui::Prompts *before;
    std::deque<bool> answers;
    QList<Asked> noted;
    int withoutAnswer = 0;
};

} // namespace testsupport
