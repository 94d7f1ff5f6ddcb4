/*
 * Each prompt goes on screen by passing its parent and text to the like-named function of
 * ui/dialogs.h and returning that function's answer.
 */
#include "ui/prompts.h"

#include "ui/dialogs.h"

namespace ui {

void Dialogs::information(QWidget *parent, const QString &text)
{
    // The ui:: qualifier matters: a bare name here would find this member first and call itself
    // forever.
    ui::information(parent, text);
}

void Dialogs::warning(QWidget *parent, const QString &text)
{
    ui::warning(parent, text);
}

bool Dialogs::confirmNewFile(QWidget *parent, const QString &file)
{
    return ui::confirmNewFile(parent, file);
}

bool Dialogs::confirmClose(QWidget *parent)
{
    return ui::confirmClose(parent);
}

} // namespace ui
