#include "app/form1.h"

#include "catalogue/catalogue.h"
#include "ui/accessibility.h"
#include "ui/controls.h"
#include "core/drafts.h"
#include "core/ideasfile.h"
#include "core/loop.h"
#include "core/settingsstore.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/warningbar.h"
#include "info/form2.h"
#include "info/makers.h"
#include "info/readme.h"
#include "stimuli/stimuli.h"
#include "workshop/form15.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

using ui::Kind;

constexpr ui::FontSpec kButtonFont = {"Arial", 9.75, true};

// The window's client area and its controls, in twips from its top-left corner.
constexpr int kClientWidth = 9480;
constexpr int kClientHeight = 6210;

// The window's controls, one row each: name, kind, caption (translated as the window's own texts), left,
// top, width and height in twips, font.
namespace layout {
using ui::Control;

// clang-format off
constexpr Control Text1 = {"Text1", Kind::MultiLineBox, QT_TRANSLATE_NOOP("Form1", "Exercise"), 120, 120, 4935, 1815};
// The log: in Comic Sans MS, after the first paint.
constexpr Control Text8 = {"Text8", Kind::MultiLineBox, QT_TRANSLATE_NOOP("Form1", "Log"), 5400, 120, 3975, 4150};
constexpr Control Label1 = {"Label1", Kind::Label, QT_TRANSLATE_NOOP("Form1", "List five answers to each exercise. "),
                            120, 2040, 4455, 255};
constexpr Control Label3 = {"Label3", Kind::Label,
                            QT_TRANSLATE_NOOP("Form1", "Force yourself to complete each exercise before moving on. "),
                            120, 2280, 4935, 255};
constexpr Control Text2 = {"Text2", Kind::TextBox, QT_TRANSLATE_NOOP("Form1", "Idea 1"), 120, 2520, 4935, 315};
constexpr Control Text3 = {"Text3", Kind::TextBox, QT_TRANSLATE_NOOP("Form1", "Idea 2"), 120, 2880, 4935, 315};
constexpr Control Text4 = {"Text4", Kind::TextBox, QT_TRANSLATE_NOOP("Form1", "Idea 3"), 120, 3240, 4935, 315};
constexpr Control Text5 = {"Text5", Kind::TextBox, QT_TRANSLATE_NOOP("Form1", "Idea 4"), 120, 3600, 4935, 315};
constexpr Control Text6 = {"Text6", Kind::TextBox, QT_TRANSLATE_NOOP("Form1", "Idea 5"), 120, 3960, 4935, 315};
constexpr Control Check4 = {"Check4", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Cartoons"), 120, 4320, 975, 255};
constexpr Control Check5 = {"Check5", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Environments"),
                            1200, 4320, 1335, 255};
constexpr Control Check6 = {"Check6", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Animals"), 2640, 4320, 975, 255};
constexpr Control Check7 = {"Check7", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Words"), 3600, 4320, 855, 255};
constexpr Control Check8 = {"Check8", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Confusion"), 4440, 4320, 1095, 255};
constexpr Control Check10 = {"Check10", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "People"), 5520, 4320, 855, 255};
constexpr Control Check11 = {"Check11", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Texture"), 6360, 4320, 975, 255};
constexpr Control Check12 = {"Check12", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Light"), 7320, 4320, 975, 255};
constexpr Control Check13 = {"Check13", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Kaleidoscopes"),
                             8040, 4320, 1455, 255};
constexpr Control Check1 = {"Check1", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Problem Identification Only"),
                            120, 4680, 2295, 255};
constexpr Control Check2 = {"Check2", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Solution Generation Only"),
                            2400, 4680, 2175, 255};
constexpr Control Check3 = {"Check3", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Set Timer"), 4680, 4680, 1695, 255};
constexpr Control Command1 = {"Command1", Kind::Button, QT_TRANSLATE_NOOP("Form1", "Start"),
                              7080, 4680, 2295, 615, kButtonFont};
constexpr Control Check14 = {"Check14", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Increasing Creative Output"),
                             120, 5040, 4455, 210};
constexpr Control Check15 = {"Check15", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Creative Writing"),
                             2400, 5040, 2055, 210};
constexpr Control Check9 = {"Check9", Kind::CheckBox, QT_TRANSLATE_NOOP("Form1", "Cancel Timer"),
                            4680, 5040, 1695, 210};
constexpr Control Line1 = {"Line1", Kind::Line, "", 120, 5280, 6840 - 120, 0};
constexpr Control Command2 = {"Command2", Kind::Button, QT_TRANSLATE_NOOP("Form1", "Choose a file to store ideas"),
                              120, 5400, 2175, 375};
constexpr Control Command4 = {"Command4", Kind::Button, QT_TRANSLATE_NOOP("Form1", "Open"), 2400, 5400, 615, 375};
constexpr Control Text7 = {"Text7", Kind::TextBox, QT_TRANSLATE_NOOP("Form1", "Ideas file"), 3120, 5400, 3735, 375};
constexpr Control Command5 = {"Command5", Kind::Button, QT_TRANSLATE_NOOP("Form1", "Read Me"), 7080, 5400, 1095, 375};
// The makers' address: set as built.
constexpr Control Label2 = {"Label2", Kind::Label, "", 1920, 5880, 6255, 255, kButtonFont};
// clang-format on

// Built in this order, each over the ones before it.
constexpr const Control *kAll[] = {
    &Text1,   &Text8,   &Label1, &Label3,  &Text2,    &Text3,    &Text4,   &Text5,    &Text6,  &Check4, &Check5,
    &Check6,  &Check7,  &Check8, &Check10, &Check11,  &Check12,  &Check13, &Check1,   &Check2, &Check3, &Command1,
    &Check14, &Check15, &Check9, &Line1,   &Command2, &Command4, &Text7,   &Command5, &Label2,
};

// Focus moves in this order; the main button leads, so it holds the focus at start.
constexpr const Control *kTabOrder[] = {
    &Command1, &Text2,    &Text3,  &Text4,    &Text5,   &Text6,   &Text7,   &Command2, &Check1,
    &Check2,   &Command5, &Check3, &Command4, &Text1,   &Check8,  &Check7,  &Check6,   &Check5,
    &Check4,   &Check9,   &Text8,  &Check10,  &Check11, &Check12, &Check13, &Check14,  &Check15,
};

// The answer boxes, first to last.
constexpr const Control *kAnswers[] = {&Text2, &Text3, &Text4, &Text5, &Text6};

// The room a warning of the program's own takes while it is shown, laid over the controls above the
// answers: from the exercise box's left edge to the log's right one, its foot just above the first
// answer box, as tall as its words need up to the top of the exercise box. Short, it leaves the
// exercise's first lines in view.
constexpr int kWarningLeft = 120;
constexpr int kWarningTop = 120;
constexpr int kWarningRight = 9375;
constexpr int kWarningBottom = 2490;

} // namespace layout

// The stimulus check boxes: the window each opens, and how it answers a toggle.
struct StimulusBox {
    const ui::Control *box;
    stimuli::Id window;
    stimuli::Toggle toggle;
};

constexpr StimulusBox kStimulusBoxes[] = {
    {&layout::Check4, stimuli::Id::Cartoons, stimuli::Toggle::WhenTicked},
    {&layout::Check5, stimuli::Id::Environments, stimuli::Toggle::Every},
    {&layout::Check6, stimuli::Id::Animals, stimuli::Toggle::Every},
    {&layout::Check7, stimuli::Id::RandomWords, stimuli::Toggle::Every},
    {&layout::Check8, stimuli::Id::Confusion, stimuli::Toggle::Every},
    {&layout::Check10, stimuli::Id::People, stimuli::Toggle::WhenTicked},
    {&layout::Check11, stimuli::Id::Texture, stimuli::Toggle::WhenTicked},
    {&layout::Check12, stimuli::Id::Light, stimuli::Toggle::WhenTicked},
    {&layout::Check13, stimuli::Id::Kaleidoscopes, stimuli::Toggle::Every},
    {&layout::Check14, stimuli::Id::InsightChart, stimuli::Toggle::Push},
};

// Where the path is kept between runs.
const QString kApplication = QStringLiteral("brightmill");
const QString kSection = QStringLiteral("brightmill");
const QString kPathKey = QStringLiteral("text7");
const QString kTimerApplication = QStringLiteral("Brightmill");
const QString kTimerSection = QStringLiteral("Brightmill");
const QString kTimerKey = QStringLiteral("Timer");

} // namespace

Form1::Form1(brightmill::Context &context, QWidget *parent) : QMainWindow(parent), context(context)
{
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Brightmill 300+. Includes more than 300 creativity exercises."));
    setFont(ui::font({})); // its icon is the program's, set on the application after the first paint

    buildControls();
    buildMenus();
    connectControls();
    startUp();
    keepDrafts();
    context.windows.track(windows::Id::Form1, this);
}

Form1::~Form1() = default;

void Form1::buildControls()
{
    auto *client = new ui::ClientArea(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    controls = ui::build(client, staticMetaObject.className(), layout::kAll);

    Text1 = controls.get<QPlainTextEdit>(layout::Text1);
    Text7 = controls.get<QLineEdit>(layout::Text7);
    Text8 = controls.get<QPlainTextEdit>(layout::Text8);
    Check1 = controls.get<QCheckBox>(layout::Check1);
    Check2 = controls.get<QCheckBox>(layout::Check2);
    Check3 = controls.get<QCheckBox>(layout::Check3);
    Check9 = controls.get<QCheckBox>(layout::Check9);
    Check15 = controls.get<QCheckBox>(layout::Check15);
    Command1 = controls.get<QPushButton>(layout::Command1);
    for (std::size_t i = 0; i < answers.size(); ++i)
        answers[i] = controls.get<QLineEdit>(*layout::kAnswers[i]);

    // The exercise is for reading: blue on white, selectable and scrollable, not editable.
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Text, QColor(0, 0, 255));
    palette.setColor(QPalette::Base, Qt::white);
    Text1->setPalette(palette);

    // The log keeps its lines whole and scrolls both ways.
    Text8->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text8->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // It is empty at start: its face is found and opened after the first paint, which does not need it.
    ui::afterFirstPaint(this, [this] { Text8->setFont(ui::font({"Comic Sans MS", 8.25, false})); });

    // Built here, not as a constant, so that it never depends on which constant is made first.
    ui::setCaption(controls.get<QLabel>(layout::Label2),
                   tr("Check latest version at %1").arg(QLatin1String(makers::kWebAddress)));
    Check15->hide();

    for (const ui::Control *row : layout::kAll) {
        if (row->kind == Kind::Label)
            controls.get<QLabel>(*row)->setFocusPolicy(Qt::NoFocus);
    }
    for (std::size_t i = 1; i < std::size(layout::kTabOrder); ++i)
        setTabOrder(controls.get<QWidget>(*layout::kTabOrder[i - 1]), controls.get<QWidget>(*layout::kTabOrder[i]));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);

}

// A key of the whole window, as an action of the window: a window shown beside it hands such keys
// on to it when the desktop leaves that window the keyboard.
QAction *Form1::windowKey(const QString &name, const QList<QKeySequence> &keys)
{
    auto *key = new QAction(this);
    key->setObjectName(name);
    key->setShortcuts(keys);
    key->setShortcutContext(Qt::WindowShortcut);
    addAction(key);
    return key;
}

void Form1::buildMenus()
{
    // The File menu is never shown: it stays out of the menu bar, where even a screen reader would find it.
    auto *File = new QMenu(tr("File"), this);
    File->setObjectName(QStringLiteral("File"));
    QAction *creativeWriting = File->addAction(tr("Creative Writing"));
    creativeWriting->setObjectName(QStringLiteral("CreativeWriting"));
    connect(creativeWriting, &QAction::triggered, this, &Form1::openWorkshop);

    QMenu *Help = menuBar()->addMenu(tr("Info"));
    Help->setObjectName(QStringLiteral("Help"));
    // The menu bar from the keyboard, without an "&" in the caption: F10, as desktops use, and Alt+I,
    // which would otherwise type an "i" into the box that has the focus.
    QAction *menuKey =
        windowKey(QStringLiteral("MenuKey"), {QKeySequence(Qt::Key_F10), QKeySequence(Qt::ALT | Qt::Key_I)});
    connect(menuKey, &QAction::triggered, this, [this, Help] { menuBar()->setActiveAction(Help->menuAction()); });
    // One Escape closes the menu and leaves the menu bar, as the bar holds this menu alone: the focus is
    // back where it was, and a screen reader says so. (Left in the bar, a screen reader still stood on
    // "Info", and the next F10 or Alt+I opened the menu without a word.)
    connect(Help, &QMenu::aboutToHide, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!menuBar()->activeAction() ||
                (menuBar()->activeAction()->menu() && menuBar()->activeAction()->menu()->isVisible()))
                return;
            QKeyEvent leave(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(menuBar(), &leave);
        });
    });
    QAction *suggestions = Help->addAction(tr("Suggestions"));
    suggestions->setObjectName(QStringLiteral("Help1"));
    connect(suggestions, &QAction::triggered, this, [this] { ui::information(this, info::suggestionsText()); });
}

Form15 *Form1::openWorkshop()
{
    // The workshop writes to the file this window names, and after it has closed, to the one it kept.
    Form15 *workshop = Form15::open(context, [&shared = context] {
        if (auto *main = qobject_cast<Form1 *>(shared.windows.find(windows::Id::Form1)))
            return main->ideasPath();
        return shared.settings.get(kApplication, kSection, kPathKey);
    });
    connect(workshop, &Form15::closed, this, &Form1::clearWorkshopEntry, Qt::UniqueConnection);
    return workshop;
}

void Form1::clearWorkshopEntry()
{
    Check15->setChecked(false);
}

QString Form1::ideasPath() const
{
    return Text7->text();
}

void Form1::setIdeasPath(const QString &path)
{
    Text7->setText(path);
}

void Form1::keepDrafts()
{
    drafts::Keeper *keeper = context.drafts;
    if (!keeper)
        return;
    keeper->provideDraft<drafts::MainDraft>(drafts::Section::Main, this, [this] { return draft(); });
    // Only what the user does changes the draft; the program's own filling of the boxes does not.
    for (QLineEdit *box : answers)
        connect(box, &QLineEdit::textEdited, keeper, &drafts::Keeper::changed);
    // A path typed or chosen is kept too, until the settings hold it.
    connect(Text7, &QLineEdit::textChanged, keeper, &drafts::Keeper::changed);
    connect(Check1, &QCheckBox::clicked, keeper, &drafts::Keeper::changed);
    connect(Check2, &QCheckBox::clicked, keeper, &drafts::Keeper::changed);
}

void Form1::connectControls()
{
    connect(Command1, &QPushButton::clicked, this, &Form1::pressMainButton);
    // Type, Tab, type, ..., Ctrl+Return: the loop runs with the hands on the keys.
    QAction *press = windowKey(QStringLiteral("PressKey"),
                               {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(press, &QAction::triggered, Command1, &QPushButton::click);
    // F6 to the exercise, to hear or read it again; Shift+F6 back to the first answer still to write.
    QAction *toExercise = windowKey(QStringLiteral("ExerciseKey"), {QKeySequence(Qt::Key_F6)});
    connect(toExercise, &QAction::triggered, this, [this] { Text1->setFocus(Qt::ShortcutFocusReason); });
    QAction *toAnswers = windowKey(QStringLiteral("AnswersKey"), {QKeySequence(Qt::SHIFT | Qt::Key_F6)});
    connect(toAnswers, &QAction::triggered, this, [this] {
        const auto empty =
            std::find_if(answers.begin(), answers.end(), [](const QLineEdit *box) { return box->text().isEmpty(); });
        (empty != answers.end() ? *empty : answers[0])->setFocus(Qt::ShortcutFocusReason);
    });
    connect(controls.get<QPushButton>(layout::Command2), &QPushButton::clicked, this, &Form1::chooseFile);
    connect(controls.get<QPushButton>(layout::Command4), &QPushButton::clicked, this, &Form1::openFile);
    connect(controls.get<QPushButton>(layout::Command5), &QPushButton::clicked, this,
            [this] { Form2::open(context.windows, this); });
    connect(Check3, &QCheckBox::clicked, this, &Form1::setTimer);
    // The workshop's hidden entry: it opens the window and never stays ticked.
    connect(Check15, &QCheckBox::clicked, this, [this] {
        if (Check15->isChecked()) {
            openWorkshop();
            Check15->setChecked(false);
        }
    });
    connect(Check9, &QCheckBox::clicked, this, &Form1::cancelTimer);
    connect(Timer1, &QTimer::timeout, this, &Form1::tick);
    // A stimulus window's closing, whoever closes it, clears the box that follows it (the insight
    // chart's box is never left ticked).
    connect(&context.windows, &windows::Registry::closed, this, [this](windows::Id closed) {
        for (const StimulusBox &stimulus : kStimulusBoxes) {
            if (stimuli::windowOf(stimulus.window) == closed && stimulus.toggle != stimuli::Toggle::Push)
                controls.get<QCheckBox>(*stimulus.box)->setChecked(false);
        }
    });
    // A user's toggle is a click or the space bar; the program's own clearing emits nothing.
    for (const StimulusBox &stimulus : kStimulusBoxes) {
        QCheckBox *box = controls.get<QCheckBox>(*stimulus.box);
        connect(box, &QCheckBox::clicked, this,
                [this, stimulus, box] { stimuli::toggled(context.windows, stimulus.window, stimulus.toggle, box); });
    }
}

void Form1::startUp()
{
    storedPath = context.settings.get(kApplication, kSection, kPathKey);
    Text7->setText(storedPath);
    Command1->setFocus();

    // Open with the client area of the layout, centred on the screen; resizing moves nothing.
    resize(ui::twips(kClientWidth), ui::twips(kClientHeight) + menuBar()->sizeHint().height());
    const QRect screenArea = screen()->availableGeometry();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screenArea));
}

bool Form1::holdsUnrecordedAnswers() const
{
    // Before the first exercise the press empties the boxes: nothing in them would be recorded.
    if (!exerciseLoop.started())
        return false;
    for (const QLineEdit *answer : answers) {
        if (answer->isModified() && !answer->text().isEmpty())
            return true;
    }
    return false;
}

std::optional<drafts::MainDraft> Form1::draft() const
{
    drafts::MainDraft kept;
    kept.path = Text7->text();
    if (!holdsUnrecordedAnswers()) {
        // A path the settings do not hold yet is all there is to keep.
        if (kept.path == storedPath)
            return std::nullopt;
        kept.pathOnly = true;
        return kept;
    }
    kept.exercise = exerciseLoop.shown();
    kept.problemOnly = Check1->isChecked();
    kept.solutionOnly = Check2->isChecked();
    for (std::size_t i = 0; i < answers.size(); ++i)
        kept.answers[i] = answers[i]->text();
    return kept;
}

QString Form1::landedMessage(int exercise)
{
    return tr("Brightmill closed while it was adding your answers to exercise %1 to your ideas file. They "
              "reached it whole, so they are not offered again.")
        .arg(exercise);
}

QString Form1::restoreDraft(const drafts::MainDraft &kept)
{
    if (kept.pathOnly) {
        // Only a path typed before the last run ended: nothing to tell.
        Text7->setText(kept.path);
        return QString();
    }
    const int number = kept.exercise;
    Check1->setChecked(kept.problemOnly);
    Check2->setChecked(kept.solutionOnly);
    // A draft without a path leaves the one the settings gave.
    if (!kept.path.isEmpty())
        Text7->setText(kept.path);
    // The exercise comes back as the press showed it, with the window it opens.
    exerciseLoop.resume(number);
    setWindowTitle(tr("Step %1").arg(number));
    ui::setCaption(Command1, tr("Next Step"));
    for (QLineEdit *answer : answers)
        answer->clear();
    catalogue::present(context.windows, number, {Text1, answers});
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (kept.answers[i] == answers[i]->text())
            continue; // the exercise's own sub-prompt, untouched
        answers[i]->setText(kept.answers[i]);
        answers[i]->setModified(true); // still to be recorded: closing asks, the draft keeps it
    }
    activateWindow();
    answers[0]->setFocus(Qt::TabFocusReason);
    return tr("Brightmill closed before your answers to exercise %1 reached your ideas file. They are back in "
              "their boxes.")
        .arg(number);
}

void Form1::keepPath(bool quietly)
{
    const settingsstore::Stored stored = context.settings.set(kApplication, kSection, kPathKey, Text7->text());
    if (stored.ok)
        storedPath = Text7->text();
    if (!stored.ok && !quietly) {
        ui::warning(this, tr("The ideas file's path could not be kept for the next start.\r\n\r\n"
                             "%1\r\n\r\n%2")
                              .arg(stored.file, stored.reason));
    }
}

void Form1::showWarning(const QString &text)
{
    // Made at the first warning: most runs never need it, and the start-up does not pay for it.
    if (!warningBar) {
        warningBar =
            new ui::WarningBar(centralWidget(), QStringLiteral("warningBar"),
                               QRect(QPoint(ui::twips(layout::kWarningLeft), ui::twips(layout::kWarningTop)),
                                     QPoint(ui::twips(layout::kWarningRight) - 1, ui::twips(layout::kWarningBottom) - 1)));
    }
    warningBar->say(text);
}

void Form1::clearWarning()
{
    if (warningBar)
        warningBar->dismiss();
}

void Form1::closeEvent(QCloseEvent *event)
{
    drafts::Keeper *keeper = context.drafts;
    // The program is being ended from outside: once the draft holds the answers (written again now,
    // for what was typed since the ending began), nobody need answer a question. A draft that
    // cannot be written anywhere leaves the question to keep the words.
    if (keeper && keeper->ending() && keeper->saveNow()) {
        // What the window holds stays in the draft once the window is gone.
        keeper->keepAfterClosing(drafts::Section::Main);
        keepPath(true);
        event->accept();
        return;
    }
    if (holdsUnrecordedAnswers() && !context.prompts->confirmClose(this)) {
        event->ignore();
        return;
    }
    keepPath();
    event->accept();
    // Let go, as the user decided: the answers do not come back at the next start.
    if (keeper) {
        keeper->withdraw(drafts::Section::Main);
        keeper->saveNow();
    }
}

void Form1::pressMainButton()
{
    Pressing pressing;
    pressing.path = Text7->text();
    QStringList texts;
    for (const QLineEdit *answer : answers)
        texts << answer->text();
    loop::PressInputs inputs;
    inputs.path = pressing.path;
    inputs.newFile = !pressing.path.isEmpty() && ideasfile::wouldMakeNewFile(pressing.path);
    inputs.pathUnkept = pressing.path != storedPath;
    inputs.answers = texts;
    inputs.problemOnly = Check1->isChecked();
    inputs.solutionOnly = Check2->isChecked();

    const loop::Plan plan = exerciseLoop.plan(inputs);
    plans::carryOut(plan, exerciseLoop, [&](loop::Action action) { return carryOut(action, plan, pressing); });
}

plans::Outcome Form1::carryOut(loop::Action action, const loop::Plan &plan, Pressing &pressing)
{
    using plans::Outcome;
    switch (action) {
    case loop::Action::CloseExerciseWindows:
        // The Read Me window, then the stimulus windows their table says a press closes (all but the
        // insight chart). The workshop stays.
        context.windows.close(windows::Id::Form2);
        for (windows::Id id : stimuli::closedAtPress())
            context.windows.close(id);
        return Outcome::Done;
    case loop::Action::AskForPath:
        context.prompts->information(this, tr("Please choose a file where you would like to store ideas."));
        return Outcome::Done;
    case loop::Action::ConfirmNewFile: {
        // Cancel leaves everything as it was (a missing folder is reported as it is, when the file is made).
        const bool goOn =
            context.prompts->confirmNewFile(this, QDir::toNativeSeparators(ideasfile::resolve(pressing.path)));
        return goOn ? Outcome::Done : Outcome::Cancelled;
    }
    case loop::Action::EnsureFile:
        if (const ideasfile::Result created = ideasfile::ensureExists(pressing.path); !created.ok) {
            const QString what =
                created.unusable ? tr("The ideas file cannot be used.") : tr("The ideas file could not be created.");
            context.prompts->warning(
                this,
                what + QStringLiteral("\r\n\r\n%1\r\n\r\n%2").arg(ideasfile::resolve(pressing.path), created.error));
            return Outcome::Failed;
        }
        return Outcome::Done;
    case loop::Action::KeepPath:
        // The file is in use now: it is the one the next start offers, whatever ends this run.
        keepPath(true);
        return Outcome::Done;
    case loop::Action::WarnIncomplete:
        context.prompts->warning(this, tr("You must complete all boxes before you can move on."));
        answers[std::size_t(plan.firstEmpty)]->setFocus(Qt::OtherFocusReason); // the first box still to fill
        return Outcome::Done;
    case loop::Action::Record:
        return recordExercise(pressing.path) ? Outcome::Done : Outcome::Failed;
    case loop::Action::ClearAnswers:
        for (QLineEdit *answer : answers) {
            answer->clear();
            answer->setModified(false); // recorded: closing now loses nothing
        }
        return Outcome::Done;
    case loop::Action::Draw:
        pressing.number = exerciseLoop.draw(plan.range);
        return Outcome::Done;
    case loop::Action::Show:
        // Once this is done, the loop keeps the exercise drawn as the one on show.
        setWindowTitle(tr("Step %1").arg(pressing.number));
        ui::setCaption(Command1, tr("Next Step"));
        // The exercise's window, if it opens one, comes up beside the answers: the focus stays in them.
        pressing.beside = catalogue::present(context.windows, pressing.number, {Text1, answers});
        return Outcome::Done;
    case loop::Action::Announce: {
        // Type, Tab, type, ..., Ctrl+Return, type: the next answer starts where the hands are. With the
        // focus, a screen reader hears what a sighted user sees change: the record went in, the new
        // exercise and the window beside it. (The exercise box's own text events are not read out: it
        // does not have the focus.)
        QString told = (plan.records() ? tr("Recorded. ") : QString()) + windowTitle() + QStringLiteral(". ");
        if (pressing.beside)
            told += tr("The %1 window is open.").arg(pressing.beside->windowTitle()) + QLatin1Char(' ');
        accessibility::announceWithFocus(answers[0], told + Text1->toPlainText());
        return Outcome::Done;
    }
    case loop::Action::SaveDraft:
        // What the draft held is in the file now: it must not come back at the next start.
        if (drafts::Keeper *keeper = context.drafts)
            keeper->saveNow();
        return Outcome::Done;
    }
    return Outcome::Done;
}

// Adds the finished exercise to the log box, then to the ideas file. If the file
// cannot take it, the log gives it back and everything typed stays for a retry.
bool Form1::recordExercise(const QString &path)
{
    QStringList texts;
    for (const QLineEdit *answer : answers)
        texts << answer->text();
    // The exercise as the box shows it: with a translation loaded, the file holds what the user read.
    const QString record = ideasfile::exerciseRecord(ui::boxText(Text1), texts);

    const int start = ui::appendToBox(Text8, record);
    const ideasfile::Result written =
        drafts::appendNoted(context.drafts, drafts::Section::Main, path, record, context.ideasLockWaitMs);
    if (written.ok)
        return true;

    ui::takeBackFrom(Text8, start);
    if (written.partial) {
        // Pressing again would write the exercise a second time after the part already there.
        context.prompts->warning(this, tr("This exercise could not be added to the ideas file whole.\r\n\r\n"
                                          "%1\r\n\r\n%2\r\n\r\nYour answers are still in the boxes. Look at "
                                          "the end of the file before you press the button again.")
                                           .arg(ideasfile::resolve(path), written.error));
        return false;
    }
    context.prompts->warning(this, tr("This exercise could not be added to the ideas file, so it has not "
                                      "been recorded.\r\n\r\n%1\r\n\r\n%2\r\n\r\nYour answers are still "
                                      "in the boxes. Choose another file, or make room for this one, and "
                                      "press the button again.")
                                       .arg(ideasfile::resolve(path), written.error));
    return false;
}

std::unique_ptr<QFileDialog> Form1::fileDialog()
{
    auto dialog = std::make_unique<QFileDialog>(this, tr("Choose a file to store ideas"));
    dialog->setObjectName(QStringLiteral("CommonDialog1"));
    //: The file dialog finds the pattern in the brackets: keep "(*.txt)" as it is.
    dialog->setNameFilter(tr("Text files (*.txt)"));
    // The user may name a new file; the first press creates it.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Wide enough for the name, size and date of each file, in the folder of the file in use.
    dialog->setViewMode(QFileDialog::Detail);
    dialog->resize(760, 460);
    if (auto *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
        files->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    ui::adoptDialog(dialog.get());
    dialog->setDirectory(QDir::home());
    const QString current = Text7->text();
    if (!current.isEmpty() && ideasfile::check(current).ok) {
        const QFileInfo file(ideasfile::resolve(current));
        if (file.dir().exists()) {
            dialog->setDirectory(file.dir());
            dialog->selectFile(file.fileName());
        }
    }
    return dialog;
}

void Form1::chooseFile()
{
    const std::unique_ptr<QFileDialog> dialog = fileDialog();
    // A cancelled dialog leaves the chosen path as it was.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    // A new name without an ending gets ".txt"; a file that exists is taken as it is named, so the
    // records go to the file the user chose and not to a new one beside it.
    QString chosen = dialog->selectedFiles().constFirst();
    if (QFileInfo(chosen).suffix().isEmpty() && !QFileInfo::exists(chosen) && !QFileInfo(chosen).isSymLink())
        chosen += QStringLiteral(".txt");
    Text7->setText(QDir::toNativeSeparators(chosen));
}

void Form1::openFile()
{
    const QString path = Text7->text();
    if (path.isEmpty()) {
        ui::information(this, tr("Nothing to open"));
        return;
    }
    if (const ideasfile::Result usable = ideasfile::check(path); !usable.ok) {
        ui::warning(this, tr("The ideas file could not be opened.\r\n\r\n%1").arg(usable.error));
        return;
    }
    // Handed straight to the desktop as a file URL: no shell ever reads the path.
    const QString file = ideasfile::resolve(path);
    if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink()) {
        ui::information(
            this,
            tr("There is no ideas file at %1 yet. It is made at the first press.").arg(QDir::toNativeSeparators(file)));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
        ui::warning(this, tr("No program could be found to open the ideas file.\r\n\r\n%1").arg(file));
    }
}

void Form1::setTimer()
{
    if (!Check3->isChecked())
        return; // unticking leaves a running timer running
    const QString minutes = ui::ask(this, tr("How many minutes would you like to set the timer for?"));
    minuteTimer.setLength(minutes);
    const settingsstore::Stored stored = context.settings.set(kTimerApplication, kTimerSection, kTimerKey, minutes);
    Timer1->start();
    // The timer runs from the length kept here all the same; the user is told once.
    if (!stored.ok && !timerUnstoredToldOnce) {
        timerUnstoredToldOnce = true;
        ui::warning(this, tr("The timer's length could not be stored in the settings. The timer "
                             "runs all the same.\r\n\r\n%1\r\n\r\n%2")
                              .arg(stored.file, stored.reason));
    }
}

void Form1::cancelTimer()
{
    if (Check9->isChecked()) {
        Timer1->stop();
        ui::information(this, tr("Timer disabled"));
    }
    Check9->setChecked(false);
}

// The counter is raised, then compared with the length as typed: a length of N minutes set
// at counter 0 ends at the Nth tick, and a length the counter has already passed at the next.
void Form1::tick()
{
    if (!minuteTimer.tick())
        return;
    Timer1->stop();
    Check3->setChecked(false);
    context.settings.remove(kTimerApplication, kTimerSection, kTimerKey);
    QApplication::alert(this); // the user may be writing in another program
    // It may come while the user types: it waits for a pause in the keys.
    context.unasked.information(this, tr("Time up!"));
}
