#include "stimuli/stimuli.h"

#include "core/windows.h"
#include "stimuli/layouts.h"
#include "stimuli/picturewindow.h"
#include "stimuli/wordlistwindow.h"

#include <QCheckBox>

namespace stimuli {
namespace {

// The check boxes a window's closing clears, and in which window they stand.
struct ClosingRule {
    Id window;
    windows::Id owner;
    const char *box;
};

constexpr ClosingRule kClosingRules[] = {
    {Id::Cartoons, windows::Id::Form1, "Check4"},    {Id::Environments, windows::Id::Form1, "Check5"},
    {Id::Animals, windows::Id::Form1, "Check6"},     {Id::Confusion, windows::Id::Form1, "Check8"},
    {Id::RandomWords, windows::Id::Form1, "Check7"}, {Id::People, windows::Id::Form1, "Check10"},
    {Id::People, windows::Id::Form15, "Check10"},    {Id::Texture, windows::Id::Form1, "Check11"},
    {Id::Light, windows::Id::Form1, "Check12"},      {Id::Kaleidoscopes, windows::Id::Form1, "Check13"},
};

windows::Id windowOf(Id id)
{
    return static_cast<windows::Id>(static_cast<int>(id));
}

QWidget *create(Id id)
{
    if (const PictureLayout *layout = pictureLayout(id))
        return new PictureWindow(*layout);
    return new WordListWindow(id);
}

} // namespace

void open(Id id)
{
    if (id == Id::None)
        return;
    windows::open(windowOf(id), [id] { return create(id); });
}

void toggled(Id id, Toggle toggle, QCheckBox *box)
{
    switch (toggle) {
    case Toggle::Every:
        open(id);
        break;
    case Toggle::WhenTicked:
        if (box->isChecked())
            open(id);
        break;
    case Toggle::Push:
        if (box->isChecked()) {
            open(id);
            box->setChecked(false);
        }
        break;
    }
}

void applyClosingRule(Id id)
{
    for (const ClosingRule &rule : kClosingRules) {
        if (rule.window != id)
            continue;
        // A window that has gone keeps no boxes to clear, and is never brought back for it.
        if (QWidget *owner = windows::find(rule.owner)) {
            if (auto *box = owner->findChild<QCheckBox *>(QString::fromLatin1(rule.box)))
                box->setChecked(false);
        }
    }
}

} // namespace stimuli
