#include "workshop/form15.h"

#include "ui/accessibility.h"
#include "ui/controls.h"
#include "core/drafts.h"
#include "core/ideasfile.h"
#include "ui/contrast.h"
#include "ui/fonts.h"
#include "ui/layout.h"
#include "info/makers.h"
#include "info/readme.h"
#include "stimuli/stimuli.h"
#include "workshop/script.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QAction>
#include <QStyle>

using workshop::Instructions;
using workshop::Layout;
using workshop::Record;
using workshop::StepEngine;

namespace {

using ui::Kind;

constexpr int kClientWidth = 8550;
constexpr int kClientHeight = 4530;
constexpr int kStoryHeight = 1095; // the instructions box over the answer lines

// The window's controls, one row each: name, kind, caption (translated as the window's own texts), left,
// top, width and height in twips, font.
namespace layout {
using ui::Control;

// clang-format off
constexpr Control Label1 = {"Label1", Kind::Label, "", 120, 120, 8295, 255};
constexpr Control Label2 = {"Label2", Kind::Label, "", 120, 360, 8415, 255};
constexpr Control Line1 = {"Line1", Kind::Line, "", 120, 1200, 8400 - 120, 0};
constexpr Control Label3 = {"Label3", Kind::Label, "", 120, 3840, 3495, 255};
constexpr Control Text1 = {"Text1", Kind::TextBox, QT_TRANSLATE_NOOP("Form15", "Name 1"), 120, 720, 1575, 315};
constexpr Control Text2 = {"Text2", Kind::TextBox, QT_TRANSLATE_NOOP("Form15", "Name 2"), 1800, 720, 1575, 315};
constexpr Control Text3 = {"Text3", Kind::TextBox, QT_TRANSLATE_NOOP("Form15", "Name 3"), 3480, 720, 1575, 315};
constexpr Control Text4 = {"Text4", Kind::TextBox, QT_TRANSLATE_NOOP("Form15", "Name 4"), 5160, 720, 1575, 315};
constexpr Control Text5 = {"Text5", Kind::TextBox, QT_TRANSLATE_NOOP("Form15", "Name 5"), 6840, 720, 1575, 315};
constexpr Control Text7 = {"Text7", Kind::TextBox, QT_TRANSLATE_NOOP("Form15", "Answer 1"), 120, 1440, 8295, 315};
constexpr Control Text8 = {"Text8", Kind::TextBox, QT_TRANSLATE_NOOP("Form15", "Answer 2"), 120, 1920, 8295, 315};
constexpr Control Text9 = {"Text9", Kind::TextBox, QT_TRANSLATE_NOOP("Form15", "Answer 3"), 120, 2400, 8295, 315};
constexpr Control Text10 = {"Text10", Kind::TextBox, QT_TRANSLATE_NOOP("Form15", "Answer 4"), 120, 2880, 8295, 315};
constexpr Control Text11 = {"Text11", Kind::TextBox, QT_TRANSLATE_NOOP("Form15", "Answer 5"), 120, 3360, 8295, 315};
constexpr Control Command1 = {"Command1", Kind::Button, "", 6120, 3960, 2295, 495};
// A caption longer than "People" (a translation's) widens it to the right as far as it needs, up to
// 120 twips short of the button.
constexpr Control Check10 = {"Check10", Kind::CheckBox, QT_TRANSLATE_NOOP("Form15", "People"), 120, 4200, 855, 255,
                             {}, Command1.left - 120 - 120};
// The instructions box, at full height over the others.
constexpr Control Text6 = {"Text6", Kind::MultiLineBox, QT_TRANSLATE_NOOP("Form15", "Instructions"),
                           120, 120, 8295, 3735};
// clang-format on

// Built in this order, from the bottom of the pile up: the text boxes lie over the labels and the line.
constexpr const Control *kAll[] = {
    &Label1, &Label2, &Line1, &Label3, &Text1,  &Text2,    &Text3,   &Text4, &Text5,
    &Text7,  &Text8,  &Text9, &Text10, &Text11, &Command1, &Check10, &Text6,
};

// The name boxes and the answer lines, first to last.
constexpr const Control *kNames[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
constexpr const Control *kAnswers[] = {&Text7, &Text8, &Text9, &Text10, &Text11};

// On show at every step; the rest as the step's layout says.
constexpr const Control *kAlwaysShown[] = {&Line1, &Label3, &Command1, &Check10};

} // namespace layout

constexpr int kFullHeight = layout::Text6.height;

// What each layout shows of the instructions box, the prompt lines, the name boxes and the answer lines.
struct LayoutShows {
    Layout layout;
    bool instructions;
    int instructionsHeight; // 0: as it is
    bool prompts, names, answers;
};

constexpr LayoutShows kLayouts[] = {
    {Layout::Story, true, kStoryHeight, false, false, true},
    {Layout::Names, false, 0, true, true, false},
    {Layout::List, false, 0, true, false, true},
    {Layout::Storyboard, true, kFullHeight, false, false, false},
};

const QString kLineBreak = QStringLiteral("\r\n");

// A text of the script, as the window shows it: translated.
QString scriptText(const char *text)
{
    return QCoreApplication::translate("workshop", text);
}

QString joined(const char *const *paragraphs, std::size_t count, const QString &separator)
{
    QStringList texts;
    for (std::size_t i = 0; i < count; ++i)
        texts << scriptText(paragraphs[i]);
    return texts.join(separator);
}

// The introduction, paragraph by paragraph, then the makers' signature and addresses.
QString introductionText()
{
    const workshop::Paragraphs intro = workshop::introduction();
    QStringList paragraphs;
    for (std::size_t i = 0; i < intro.count; ++i)
        paragraphs << scriptText(intro.first[i]).replace(QLatin1String("%1"), QLatin1String(makers::kWebAddress));
    paragraphs << info::studyQuestions() << QString::fromLatin1(makers::kTeamName);
    return paragraphs.join(kLineBreak + kLineBreak) + kLineBreak + QLatin1String(makers::kWebAddress) + kLineBreak +
           QLatin1String(makers::kEmailAddress) + kLineBreak + kLineBreak + kLineBreak + kLineBreak;
}

QString storyboardText(const workshop::Step &step)
{
    QString text = joined(step.paragraphs, step.paragraphCount, kLineBreak + kLineBreak) + kLineBreak + kLineBreak;
    for (int page = 1; page <= workshop::kStoryboardPages; ++page)
        text += Form15::tr("Page %1 :").arg(page) + kLineBreak;
    return text;
}

// The first prompt line: in the window's own text colour up to the dialogue series, then in a red
// that reads on the window in a light or a dark scheme alike.
void colourFirstLine(QLabel *label, bool red)
{
    QPalette palette = label->parentWidget()->palette();
    if (red)
        palette.setColor(QPalette::WindowText, ui::readableRed(palette.color(QPalette::Window)));
    label->setPalette(palette);
}

// Puts a kept text back into a box; one the user changed counts as not yet recorded.
void putBackInto(QLineEdit *box, const QString &text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    box->setModified(true);
}

} // namespace

Form15::Form15(brightmill::Context &context, std::function<QString()> ideasPath, QWidget *parent)
    : QWidget(parent), context(context), ideasPath(std::move(ideasPath))
{
    setObjectName(QStringLiteral("Form15"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Creative Writing"));
    setWindowIcon(ui::programIcon());
    setFont(ui::font({}));
    resize(ui::twips(kClientWidth), ui::twips(kClientHeight));

    const ui::Built controls = ui::build(this, staticMetaObject.className(), layout::kAll);
    for (const ui::Control *row : layout::kAll)
        controls.get<QWidget>(*row)->hide();
    Text6 = controls.get<QPlainTextEdit>(layout::Text6);
    Label1 = controls.get<QLabel>(layout::Label1);
    Label2 = controls.get<QLabel>(layout::Label2);
    Label3 = controls.get<QLabel>(layout::Label3);
    Command1 = controls.get<QPushButton>(layout::Command1);
    Check10 = controls.get<QCheckBox>(layout::Check10);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        names[i] = controls.get<QLineEdit>(*layout::kNames[i]);
        answers[i] = controls.get<QLineEdit>(*layout::kAnswers[i]);
    }
    for (const ui::Control *shown : layout::kAlwaysShown)
        controls.get<QWidget>(*shown)->show();
    Text6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    colourFirstLine(Label1, false);
    Text6->setTabChangesFocus(true);

    connect(Command1, &QPushButton::clicked, this, &Form15::press);
    // Type, Tab, type, ..., Ctrl+Return, as in the main window.
    // An action of the window, so that a window shown beside it hands the keys on (as in the main window).
    auto *pressKey = new QAction(this);
    pressKey->setObjectName(QStringLiteral("PressKey"));
    pressKey->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    pressKey->setShortcutContext(Qt::WindowShortcut);
    addAction(pressKey);
    connect(pressKey, &QAction::triggered, Command1, &QPushButton::click);
    // The People window's closing clears the box that opened it, as in the main window.
    connect(&context.windows, &windows::Registry::closed, this, [this](windows::Id id) {
        if (id == stimuli::windowOf(stimuli::Id::People))
            Check10->setChecked(false);
    });
    connect(Check10, &QCheckBox::clicked, this, [this] {
        if (Check10->isChecked())
            stimuli::open(this->context.windows, stimuli::Id::People);
    });

    showIntroduction();
    keepDrafts();
}

Form15::~Form15() = default;

void Form15::keepDrafts()
{
    drafts::Keeper *keeper = context.drafts;
    if (!keeper)
        return;
    keeper->provideDraft<drafts::WorkshopDraft>(drafts::Section::Workshop, this, [this] { return draft(); });
    for (std::size_t i = 0; i < answers.size(); ++i) {
        connect(names[i], &QLineEdit::textEdited, keeper, &drafts::Keeper::changed);
        connect(answers[i], &QLineEdit::textEdited, keeper, &drafts::Keeper::changed);
    }
    connect(Text6, &QPlainTextEdit::textChanged, keeper, &drafts::Keeper::changed);
}

std::optional<drafts::WorkshopDraft> Form15::draft() const
{
    const std::optional<drafts::WorkshopDraft::Kept> recorded = keptAt(steps.next());
    if (steps.next() < 2 || !recorded)
        return std::nullopt; // the introduction, or the workshop is over
    drafts::WorkshopDraft draft;
    draft.step = steps.next();
    draft.path = ideasPath();
    // Nothing typed at this step yet: its place alone, so that after an ending the workshop comes
    // back at the step it had reached.
    if (!holdsUnrecordedText())
        return draft;
    const drafts::WorkshopDraft::Kept kept = *recorded;
    drafts::Texts nameTexts, answerTexts;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        nameTexts[i] = names[i]->text();
        answerTexts[i] = answers[i]->text();
    }
    if (kept.instructions)
        draft.instructions = ui::boxText(Text6);
    if (kept.names)
        draft.names = nameTexts;
    if (kept.answers)
        draft.answers = answerTexts;
    return draft;
}

std::optional<drafts::WorkshopDraft::Kept> Form15::keptAt(int step)
{
    const Record kind = StepEngine::recordOfPressAt(step);
    if (kind == Record::None)
        return std::nullopt;
    return drafts::WorkshopDraft::Kept{StepEngine::recordsInstructions(kind), StepEngine::recordsNames(kind),
                                       StepEngine::recordsAnswers(kind)};
}

QString Form15::landedMessage(int step)
{
    return tr("Brightmill closed while it was adding your answers to step %1 of the workshop to your ideas file. "
              "They reached it whole, so they are not offered again.")
        .arg(step);
}

// Walks the script from the introduction to the step the draft was made at, as the presses did,
// then puts the kept words back in the boxes that step's press records.
QString Form15::restoreDraft(const drafts::WorkshopDraft &kept)
{
    const std::vector<int> walked = steps.restore(kept.step); // the engine stands where the draft was
    showIntroduction();
    for (const int number : walked)
        showStep(*workshop::step(number), number, true);
    if (kept.instructions && ui::boxText(Text6) != *kept.instructions) {
        ui::setBoxText(Text6, *kept.instructions);
        Text6->document()->setModified(true);
    }
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (kept.names)
            putBackInto(names[i], (*kept.names)[i]);
        if (kept.answers)
            putBackInto(answers[i], (*kept.answers)[i]);
    }
    if (kept.placeOnly())
        return tr("Brightmill closed while the workshop was at step %1. It is back at that step.")
            .arg(steps.next() - 1);
    return tr("Brightmill closed before your answers to step %1 of the workshop reached your ideas file. They "
              "are back in their boxes.")
        .arg(steps.next() - 1);
}

Form15 *Form15::open(brightmill::Context &context, const std::function<QString()> &ideasPath)
{
    return qobject_cast<Form15 *>(context.windows.open(windows::Id::Form15, [&context, ideasPath] {
        auto *window = new Form15(context, ideasPath);
        window->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(),
                                                window->screen()->availableGeometry()));
        return window;
    }));
}

void Form15::markRecorded()
{
    Text6->document()->setModified(false);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        names[i]->setModified(false);
        answers[i]->setModified(false);
    }
}

bool Form15::holdsUnrecordedText() const
{
    const Record kind = steps.nextRecord();
    if (StepEngine::recordsInstructions(kind) && Text6->document()->isModified() && !Text6->document()->isEmpty())
        return true;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if ((StepEngine::recordsNames(kind) && names[i]->isModified() && !names[i]->text().isEmpty()) ||
            (StepEngine::recordsAnswers(kind) && answers[i]->isModified() && !answers[i]->text().isEmpty()))
            return true;
    }
    return false;
}

void Form15::closeEvent(QCloseEvent *event)
{
    drafts::Keeper *keeper = context.drafts;
    // Ended from outside, once the draft holds the words (written again now) nobody need answer; a
    // draft that cannot be written anywhere leaves the question to keep them.
    const bool ending = keeper && keeper->ending() && keeper->saveNow();
    if (ending)
        keeper->keepAfterClosing(drafts::Section::Workshop); // what it holds outlives the window
    if (!ending && holdsUnrecordedText() && !context.prompts->confirmClose(this)) {
        event->ignore();
        return;
    }
    event->accept();
    if (keeper && !ending) {
        keeper->withdraw(drafts::Section::Workshop);
        keeper->saveNow();
    }
    Q_EMIT closed();
}

void Form15::showIntroduction()
{
    ui::setCaption(Command1, tr("Start"));
    Text6->show();
    ui::setBoxText(Text6, introductionText());
    markRecorded();
}

void Form15::applyLayout(Layout layout)
{
    for (const LayoutShows &shows : kLayouts) {
        if (shows.layout != layout)
            continue;
        Text6->setVisible(shows.instructions);
        if (shows.instructionsHeight)
            Text6->resize(Text6->width(), ui::twips(shows.instructionsHeight));
        Label1->setVisible(shows.prompts);
        Label2->setVisible(shows.prompts);
        for (std::size_t i = 0; i < answers.size(); ++i) {
            names[i]->setVisible(shows.names);
            answers[i]->setVisible(shows.answers);
        }
    }
}

// Writes what is on screen before the step replaces it; a file that refuses it stops the press
// with everything as it was, so the next press tries again.
bool Form15::writeRecord(const QString &path, Record kind)
{
    if (kind == Record::None)
        return true;
    workshop::Boxes boxes{ui::boxText(Text6), {}, {}, promptLines[0] + promptLines[1]};
    for (std::size_t i = 0; i < answers.size(); ++i) {
        boxes.answers << answers[i]->text();
        boxes.names << names[i]->text();
    }
    const QString record = StepEngine::record(kind, boxes);
    const ideasfile::Result written =
        drafts::appendNoted(context.drafts, drafts::Section::Workshop, path, record, context.ideasLockWaitMs);
    if (!written.ok && written.partial) {
        // Pressing again would write the step a second time after the part already there.
        context.prompts->warning(this, tr("This step could not be added to the ideas file whole.\r\n\r\n%1\r\n\r\n"
                                          "%2\r\n\r\nEverything you wrote is still here. Look at the end of "
                                          "the file before you press the button again.")
                                           .arg(ideasfile::resolve(path), written.error));
    } else if (!written.ok) {
        context.prompts->warning(this, tr("This step could not be added to the ideas file, so it has not been "
                                          "recorded.\r\n\r\n%1\r\n\r\n%2\r\n\r\nEverything you wrote is "
                                          "still here. Choose another file in the main window, or make room for "
                                          "this one, and press the button again.")
                                           .arg(ideasfile::resolve(path), written.error));
    }
    return written.ok;
}

void Form15::press()
{
    const QString path = ideasPath();
    const workshop::Plan plan = steps.plan(path.isEmpty(), !path.isEmpty() && ideasfile::wouldMakeNewFile(path));
    plans::carryOut(plan, steps, [&](workshop::Action action) { return carryOut(action, plan, path); });
}

plans::Outcome Form15::carryOut(workshop::Action action, const workshop::Plan &plan, const QString &path)
{
    using plans::Outcome;
    using workshop::Action;
    switch (action) {
    case Action::AskForPath:
        context.prompts->information(this, tr("Please choose a file where you would like to store ideas (use "
                                              "the text box on the main screen)."));
        break;
    case Action::ConfirmNewFile:
        // Cancel leaves everything as it was.
        if (!context.prompts->confirmNewFile(this, QDir::toNativeSeparators(ideasfile::resolve(path))))
            return Outcome::Cancelled;
        break;
    case Action::Record:
        if (!writeRecord(path, plan.record))
            return Outcome::Failed;
        break;
    case Action::ShowStep:
        showStep(*workshop::step(plan.number), plan.number, false);
        break;
    case Action::Announce: {
        // The step is set up and counted: a message it shows last comes now, before the focus lands.
        const workshop::Step &step = *workshop::step(plan.number);
        if (step.message && step.messageLast)
            context.prompts->information(this, scriptText(step.message));
        announce(step, plan.record != Record::None);
        break;
    }
    case Action::EndWorkshop:
        markRecorded(); // told that this is done, the engine counts past the end
        break;
    case Action::EndMessage:
        context.prompts->information(
            this, tr("That is the end of the workshop. Everything you wrote is in your ideas file."));
        break;
    case Action::SaveDraft:
        if (drafts::Keeper *keeper = context.drafts)
            keeper->saveNow();
        break;
    }
    return Outcome::Done;
}

// After a press the writer types on at once: in the first name or answer box the step shows, or
// in the instructions box when it is all the step shows.
QWidget *Form15::firstBox() const
{
    if (!names[0]->isHidden())
        return names[0];
    if (!answers[0]->isHidden())
        return answers[0];
    if (!Text6->isHidden())
        return Text6;
    return nullptr;
}

// What a sighted writer sees change, for a screen reader, with the focus in the first box: the
// record went in, and the new step with its prompt lines, or its instructions (without the
// storyboard's page lines).
void Form15::announce(const workshop::Step &step, bool recorded)
{
    QString message = recorded ? tr("Recorded. ") : QString();
    message += Label3->text() + QStringLiteral(". ");
    if (!Label1->isHidden())
        message += (Label1->text() + QLatin1Char(' ') + Label2->text()).trimmed();
    else if (step.paragraphCount > 0)
        message += joined(step.paragraphs, step.paragraphCount, QStringLiteral(" "));
    else if (!Text6->isHidden())
        message += Text6->toPlainText().left(600);
    if (QWidget *box = firstBox())
        accessibility::announceWithFocus(box, message);
    else
        accessibility::announce(this, message);
}

void Form15::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A scheme changed while the workshop is open: the red is found again for the new window colour.
    if (event->type() == QEvent::PaletteChange && StepEngine::firstLineRed(steps.next() - 1))
        colourFirstLine(Label1, true);
}

void Form15::showStep(const workshop::Step &step, int number, bool quietly)
{
    ui::setCaption(Label3, step.caption ? scriptText(step.caption) : tr("Step %1").arg(number));
    applyLayout(step.layout);
    if (step.emptiesAnswers) {
        for (QLineEdit *answer : answers)
            answer->clear();
    }
    if (step.message && !step.messageLast && !quietly)
        context.prompts->information(this, scriptText(step.message));
    if (StepEngine::firstLineRed(number)) {
        // The dialogue series on: the first prompt line turns red for the rest of the workshop.
        colourFirstLine(Label1, true);
    }

    switch (step.instructions) {
    case Instructions::Keep:
        break;
    case Instructions::Story:
        ui::setBoxText(Text6, joined(step.paragraphs, step.paragraphCount, kLineBreak));
        break;
    case Instructions::Storyboard:
        ui::setBoxText(Text6, storyboardText(step));
        break;
    case Instructions::Empty:
        Text6->clear();
        break;
    }
    if (step.label1) {
        // The record takes the lines as the window shows them, translated or not: the file holds what the
        // writer saw.
        promptLines = {scriptText(step.label1), scriptText(step.label2)};
        ui::setCaption(Label1, promptLines[0]);
        // A second line may begin with the space that parts it from the first in the record; on
        // screen it starts at the margin.
        ui::setCaption(Label2, QString(promptLines[1]).remove(QRegularExpression(QStringLiteral("^ +"))));
    }
    ui::setCaption(Command1, tr("Next"));
    markRecorded();
}
