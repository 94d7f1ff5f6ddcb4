#include "info/form2.h"

#include "ui/fonts.h"
#include "ui/layout.h"
#include "info/readme.h"

#include <QPlainTextEdit>
#include <QStyle>

namespace {

using ui::Kind;

constexpr int kClientWidth = 7350;
constexpr int kClientHeight = 5325;

// The window's controls, one row each: name, kind, caption (translated as the window's own texts), left,
// top, width and height in twips, font.
namespace layout {
using ui::Control;

// clang-format off
constexpr Control Label1 = {"Label1", Kind::Label, QT_TRANSLATE_NOOP("Form2", "Spend a few minutes reading this."),
                            120, 120, 4215, 255};
constexpr Control Text1 = {"Text1", Kind::MultiLineBox, QT_TRANSLATE_NOOP("Form2", "Read Me"), 120, 480, 7095, 4695};
// clang-format on

constexpr const Control *kAll[] = {&Label1, &Text1};

} // namespace layout

} // namespace

Form2::Form2(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Read Me"));
    setWindowIcon(ui::programIcon());
    setFont(ui::font({}));
    resize(ui::twips(kClientWidth), ui::twips(kClientHeight));
    const ui::Built controls = ui::build(this, staticMetaObject.className(), layout::kAll);
    ui::setBoxText(controls.get<QPlainTextEdit>(layout::Text1), info::readMeText());
}

Form2::~Form2() = default;

void Form2::open(windows::Registry &registry, QWidget *mainWindow)
{
    registry.open(windows::Id::Form2, [mainWindow] {
        auto *window = new Form2;
        window->setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), mainWindow->frameGeometry()));
        return window;
    });
}
