/*
 * Stands in for the context's prompts from construction until destruction, then puts back whatever
 * prompts were there before. Every call is noted with its kind, the object name of the parent's
 * top-level window (empty without a parent) and its text. The two confirmations then take the next
 * scripted answer, front first.
 */
#include "testsupport/prompts.h"

#include <QWidget>

namespace testsupport {

ScriptedPrompts::ScriptedPrompts(brightmill::Context &context, std::initializer_list<bool> answers)
    : context(context), before(context.prompts), answers(answers)
{
    context.prompts = this;
}

ScriptedPrompts::~ScriptedPrompts()
{
    context.prompts = before;
}

QStringList ScriptedPrompts::kinds() const
{
    QStringList names;
    for (const Asked &one : noted)
        names << one.kind;
    return names;
}

bool ScriptedPrompts::next()
{
    // With no answer left, a question is counted and answered false, so a test can see that the
    // program asked more than it scripted.
    if (answers.empty()) {
        ++withoutAnswer;
        return false;
    }
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

void ScriptedPrompts::note(const char *kind, QWidget *parent, const QString &text)
{
    noted.append({QString::fromLatin1(kind), parent ? parent->window()->objectName() : QString(), text});
}

void ScriptedPrompts::information(QWidget *parent, const QString &text)
{
    note("information", parent, text);
}

void ScriptedPrompts::warning(QWidget *parent, const QString &text)
{
    note("warning", parent, text);
}

bool ScriptedPrompts::confirmNewFile(QWidget *parent, const QString &file)
{
    note("confirmNewFile", parent, file);
    return next();
}

bool ScriptedPrompts::confirmClose(QWidget *parent)
{
    note("confirmClose", parent, QString());
    return next();
}

} // namespace testsupport
