// The windows with a translation loaded: every text they show comes from it, whatever table or
// message it starts in, and the ideas file receives what the window showed, its own words ("Idea 1",
// the dashes) as they are. First with a translation that puts each text in brackets, so that no
// text is missed; then with the German the program ships, embedded as it runs it, together with
// Qt's own German for the buttons Qt names. The German expected here is written out as
// translations/brightmill_de.ts has it: a changed translation shows up as a changed test. Last, the
// language the program chooses from a user's languages in their order, English among them, and the
// program loaded in it as it loads itself at start.

#include "app/form1.h"
#include "app/language.h"
#include "catalogue/catalogue.h"
#include "ui/layout.h"
#include "info/form2.h"
#include "modal.h"
#include "session.h"
#include "stimuli/stimuli.h"
#include "testsupport/windows.h"
#include "workshop/form15.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(stimuli::Id)

namespace {

// Every text of the program, in brackets; Qt's own (its contexts begin with a Q) and the empty
// caption of a control that has none are left alone, as a real translation leaves them.
class Brackets : public QTranslator
{
public:
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (context[0] == 'Q' || !*source)
            return QString();
        return QLatin1Char('[') + QString::fromUtf8(source) + QLatin1Char(']');
    }
};

QString bracketed(const char *text)
{
    return QLatin1Char('[') + QString::fromUtf8(text) + QLatin1Char(']');
}

} // namespace

class TestTranslated : public QObject, testsupport::Controls
{
    Q_OBJECT

    QTemporaryDir dir;
    Brackets brackets;
    QPointer<Form1> main;

    QWidget *inView() const override { return main; }

    ModalSeen press(QWidget *window)
    {
        auto seen = Modal::answer();
        QTest::mouseClick(get<QPushButton>(window, "Command1"), Qt::LeftButton);
        return *seen;
    }

private Q_SLOTS:
    void initTestCase()
    {
        session::start(dir);
        QCoreApplication::installTranslator(&brackets);
    }

    // The German tests that follow speak German alone.
    void cleanupTestCase() { QCoreApplication::removeTranslator(&brackets); }

    void init() { main = session::openMainWindow(); }

    void cleanup()
    {
        auto question = Modal::answer(Modal::pressing(QStringLiteral("[Close]")));
        for (int id = int(windows::Id::Form2); id < int(windows::kCount); ++id)
            testsupport::registry().close(windows::Id(id));
        if (main)
            main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A text of each kind, as each window shows it or has a screen reader say it.
    void everyWindowShowsTheTranslation()
    {
        Form2::open(testsupport::registry(), main);
        stimuli::open(testsupport::registry(), stimuli::Id::Confusion);
        stimuli::open(testsupport::registry(), stimuli::Id::Cartoons);
        QWidget *readMe = testsupport::registry().find(windows::Id::Form2);
        QWidget *confusion = testsupport::shownWindow(stimuli::Id::Confusion);
        QWidget *cartoons = testsupport::shownWindow(stimuli::Id::Cartoons);
        QWidget *workshop = main->openWorkshop();
        QVERIFY(readMe && confusion && cartoons && workshop);

        const QString readMeText = ui::boxText(get<QPlainTextEdit>(readMe, "Text1"));
        const QString intro = ui::boxText(get<QPlainTextEdit>(workshop, "Text6"));
        const struct {
            const char *what;
            QString shown, expected;
        } texts[] = {
            {"main window's title", main->windowTitle(),
             QStringLiteral("[Brightmill 300+. Includes more than 300 creativity exercises.]")},
            {"check box", get<QCheckBox>("Check1")->text(), QStringLiteral("[Problem Identification Only]")},
            {"text box's name", get<QLineEdit>("Text7")->accessibleName(), QStringLiteral("[Ideas file]")},
            {"address line", get<QLabel>("Label2")->text(),
             QStringLiteral("[Check latest version at https://www.brightmill.example]")},
            {"menu", main->menuBar()->actions().constFirst()->text(), QStringLiteral("[Info]")},
            {"Read Me's title", readMe->windowTitle(), QStringLiteral("[Read Me]")},
            {"Read Me's first piece", readMeText.section(QStringLiteral("\r\n\r\n"), 0, 0).left(23),
             QStringLiteral("[Welcome to Brightmill.")},
            // The makers' study and address are names: they go into the translated piece as they are.
            {"Read Me's piece on the study", readMeText.section(QStringLiteral("\r\n\r\n"), 10, 10),
             QStringLiteral(
                 "[It also helps to understand the principles behind creativity and innovation. Our study, "
                 "The Brightmill Guide to Creativity and Innovation, available at "
                 "https://www.brightmill.example, discusses them. Among the issues it explores are these:]")},
            {"Read Me's signature", readMeText.section(QStringLiteral("\r\n\r\n"), -1),
             QStringLiteral("The Brightmill Team\r\nhttps://www.brightmill.example\r\nideas@brightmill.example")},
            {"word list's title", confusion->windowTitle(), QStringLiteral("[Confusion]")},
            {"word list's first line",
             ui::boxText(get<QPlainTextEdit>(confusion, "Text1")).section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("[TRISIVE            SPACKET            COMPUCCINO         TORTS-CROT         ]")},
            {"gallery's title", cartoons->windowTitle(), QStringLiteral("[Cartoons]")},
            {"picture's name", get<QWidget>(cartoons, "Picture1")->accessibleName(),
             QStringLiteral("[A giraffe chewing a leaf]")},
            {"workshop's title", workshop->windowTitle(), QStringLiteral("[Creative Writing]")},
            {"workshop's button", get<QPushButton>(workshop, "Command1")->text(), QStringLiteral("[Start]")},
            {"workshop's introduction", intro.left(34), QStringLiteral("[The hardest part of creative writ")},
        };
        for (const auto &text : texts)
            QVERIFY2(text.shown == text.expected,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(text.what), text.shown)));

        const ModalSeen noPath = press(main);
        QCOMPARE(noPath.text, QStringLiteral("[Please choose a file where you would like to store ideas.]"));
        QCOMPARE(noPath.title, QStringLiteral("Brightmill")); // the program's name
    }

    // The record holds the exercise as the box showed it, translated, and its own words as they are.
    void theIdeasFileHoldsTheExerciseAsShown()
    {
        const QString file = session::chosenBefore(dir.filePath(QStringLiteral("exercise.txt")));
        get<QLineEdit>("Text7")->setText(file);
        QVERIFY(!press(main).shown);
        const QRegularExpressionMatch step =
            QRegularExpression(QStringLiteral("^\\[Step ([0-9]+)\\]$")).match(main->windowTitle());
        QVERIFY2(step.hasMatch(), qPrintable(main->windowTitle()));
        const catalogue::Exercise *exercise = catalogue::lookup(step.captured(1).toInt());
        QVERIFY(exercise);
        QCOMPARE(get<QPlainTextEdit>("Text1")->toPlainText(), bracketed(exercise->prompt));
        QCOMPARE(get<QPushButton>("Command1")->text(), QStringLiteral("[Next Step]"));

        session::typeAnswers(main, {"a", "b", "c", "d", "e"});
        QVERIFY(!press(main).shown);
        QCOMPARE(session::contents(file), bracketed(exercise->prompt).toUtf8() +
                                              " :\r\n\r\nIdea 1 a\r\nIdea 2 b\r\nIdea 3 c\r\nIdea 4 d\r\nIdea 5 e\r\n"
                                              "\r\n----------------------------\r\n\r\n");
    }

    // The workshop's records hold its instructions and prompt lines as the window showed them.
    void theWorkshopRecordsWhatItShowed()
    {
        const QString file = session::chosenBefore(dir.filePath(QStringLiteral("workshop.txt")));
        get<QLineEdit>("Text7")->setText(file);
        QWidget *workshop = main->openWorkshop();
        const ModalSeen first = press(workshop); // step 1, its message after it
        QCOMPARE(first.text.left(44), QStringLiteral("[This first series of exercises asks you to "));
        for (int step = 2; step <= 4; ++step)
            press(workshop);
        QCOMPARE(get<QLabel>(workshop, "Label3")->text(), QStringLiteral("[Step 4]"));

        const QByteArray written = session::contents(file);
        // Step 1's instructions, recorded by the press that performed step 2.
        QVERIFY2(written.startsWith("[Choose five pictures of people from the People window"), written.constData());
        QVERIFY2(written.contains("newspaper.]\r\n[Then, in the five boxes below"), written.constData());
        // Step 3's prompt lines, recorded by the press that performed step 4.
        QVERIFY2(written.contains("[Write down the names of three PRIMARY characters and two SECONDARY characters.]"
                                  "[ Primary (main and major) in boxes 1 to 3. Casting famous actors you like helps "
                                  "you and readers see them.]"),
                 written.constData());
    }
};

namespace {

// Every stimulus window's title in German.
const struct {
    stimuli::Id id;
    const char *title;
} kGermanTitles[] = {
    {stimuli::Id::Cartoons, "Cartoons"},
    {stimuli::Id::Environments, "Landschaften"},
    {stimuli::Id::Animals, "Tiere"},
    {stimuli::Id::Confusion, "Wirrwarr"},
    {stimuli::Id::RandomWords, "Zufallswörter"},
    {stimuli::Id::People, "Menschen"},
    {stimuli::Id::Texture, "Texturen"},
    {stimuli::Id::Light, "Licht"},
    {stimuli::Id::Kaleidoscopes, "Kaleidoskope"},
    {stimuli::Id::ConceptFan, "Konzeptfächer"},
    {stimuli::Id::InsightChart, "Der Weg zur Einsicht: Aha! oder Heureka"},
    {stimuli::Id::Themes, "Themen"},
};

QString germanTitle(stimuli::Id id)
{
    for (const auto &window : kGermanTitles) {
        if (window.id == id)
            return QString::fromUtf8(window.title);
    }
    return QString();
}

// What a dialog asked, as the user reads it: its title, its text, its buttons (sorted) and the one
// Enter presses.
struct Asked {
    QString title, text, defaultButton;
    QStringList buttons;
};

// Reads the dialog, a message box or a question with a box to type in, then presses its button with
// that caption.
Modal::Handler readingThenPressing(std::shared_ptr<Asked> asked, const QString &caption)
{
    return [asked, caption](QDialog *dialog) {
        asked->title = dialog->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            asked->text = box->text();
        else if (auto *input = qobject_cast<QInputDialog *>(dialog))
            asked->text = input->labelText();
        QPushButton *pressed = nullptr;
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (!button->isVisible())
                continue;
            asked->buttons << button->text();
            if (button->isDefault())
                asked->defaultButton = button->text();
            if (button->text() == caption)
                pressed = button;
        }
        asked->buttons.sort();
        if (pressed)
            pressed->click();
    };
}

// Types the text a key a character, as a German keyboard does (QTest::keyClicks takes ASCII alone).
void typeKeys(QWidget *box, const QString &text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key(character.toUpper().unicode()), QString(character),
                            Qt::NoModifier);
}

} // namespace

// The windows in German, as the program runs for a user whose language is German: its own
// translation and Qt's, loaded from where the program embeds them.
class TestGerman : public QObject, testsupport::Controls
{
    Q_OBJECT

    QTemporaryDir dir;
    QTranslator program;
    QTranslator qt;
    QPointer<Form1> main;

    QWidget *inView() const override { return main; }

    QLineEdit *answer(int i) const { return session::answerBox(main, i); }
    QString exercise() const { return get<QPlainTextEdit>("Text1")->toPlainText(); }

    // The exercise whose step the title names ("Schritt 12"), or null.
    const catalogue::Exercise *stepInTitle() const
    {
        const QRegularExpressionMatch step =
            QRegularExpression(QStringLiteral("^Schritt ([1-9][0-9]*)$")).match(main->windowTitle());
        return step.hasMatch() ? catalogue::lookup(step.captured(1).toInt()) : nullptr;
    }

    // Where what a screen reader heard after the last press differs from the German it must be:
    // "Festgehalten. " when the press recorded, the step as the title shows it, the window the
    // exercise opened, and the exercise as its box shows it; empty when it is all so.
    QString misheard(bool recorded) const
    {
        const QString heard = session::announced(main);
        const catalogue::Exercise *drawn = stepInTitle();
        if (!drawn)
            return QStringLiteral("the title is %1").arg(main->windowTitle());
        if (exercise() == QString::fromUtf8(drawn->prompt))
            return QStringLiteral("exercise %1 is on show in English").arg(drawn->number);
        const QString opened = drawn->window == stimuli::Id::None
                                   ? QString()
                                   : QStringLiteral("Das Fenster „%1“ ist offen. ").arg(germanTitle(drawn->window));
        const QString expected = (recorded ? QStringLiteral("Festgehalten. ") : QString()) + main->windowTitle() +
                                 QStringLiteral(". ") + opened + exercise();
        return heard == expected ? QString() : QStringLiteral("heard \"%1\", not \"%2\"").arg(heard, expected);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        session::start(dir);
        QVERIFY(program.load(QStringLiteral(":/translations/brightmill_de.qm")));
        QVERIFY(qt.load(QStringLiteral(":/translations/qtbase_de.qm")));
        QCOMPARE(program.language(), QStringLiteral("de"));
        QCoreApplication::installTranslator(&program);
        QCoreApplication::installTranslator(&qt);
    }

    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(&qt);
        QCoreApplication::removeTranslator(&program);
    }

    void init() { main = session::openMainWindow(); }

    void cleanup()
    {
        auto question = Modal::answer(Modal::pressing(QStringLiteral("Schließen")));
        for (int id = int(windows::Id::Form2); id < int(windows::kCount); ++id)
            testsupport::registry().close(windows::Id(id));
        if (main)
            main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
    }

    // A text of each kind, as each window shows it or has a screen reader say it.
    void everyWindowShowsGerman()
    {
        Form2::open(testsupport::registry(), main);
        stimuli::open(testsupport::registry(), stimuli::Id::Confusion);
        stimuli::open(testsupport::registry(), stimuli::Id::Environments);
        QWidget *readMe = testsupport::registry().find(windows::Id::Form2);
        QWidget *confusion = testsupport::shownWindow(stimuli::Id::Confusion);
        QWidget *environments = testsupport::shownWindow(stimuli::Id::Environments);
        QWidget *workshop = main->openWorkshop();
        QVERIFY(readMe && confusion && environments && workshop);

        const QString readMeText = ui::boxText(get<QPlainTextEdit>(readMe, "Text1"));
        const QString intro = ui::boxText(get<QPlainTextEdit>(workshop, "Text6"));
        auto *suggestions = main->findChild<QAction *>(QStringLiteral("Help1"));
        QVERIFY(suggestions);
        const struct {
            const char *what;
            QString shown, expected;
        } texts[] = {
            {"main window's title", main->windowTitle(),
             QStringLiteral("Brightmill 300+. Mit über 300 Kreativitätsübungen.")},
            {"caption", get<QLabel>("Label1")->text(), QStringLiteral("Schreib fünf Antworten zu jeder Übung. ")},
            {"button", get<QPushButton>("Command2")->text(), QStringLiteral("Datei für Ideen wählen")},
            {"button's name", get<QPushButton>("Command2")->accessibleName(), QStringLiteral("Datei für Ideen wählen")},
            {"check box", get<QCheckBox>("Check1")->text(), QStringLiteral("Nur Problem erkennen")},
            {"exercise box's name", get<QPlainTextEdit>("Text1")->accessibleName(), QStringLiteral("Übung")},
            {"answer box's name", get<QLineEdit>("Text2")->accessibleName(), QStringLiteral("Idee 1")},
            {"address line", get<QLabel>("Label2")->text(),
             QStringLiteral("Neueste Version unter https://www.brightmill.example")},
            {"menu entry", suggestions->text(), QStringLiteral("Vorschläge")},
            {"Read Me's title", readMe->windowTitle(), QStringLiteral("Lies mich")},
            {"Read Me's heading", get<QLabel>(readMe, "Label1")->text(),
             QStringLiteral("Nimm dir ein paar Minuten zum Lesen.")},
            {"Read Me's first piece", readMeText.section(QStringLiteral("\r\n\r\n"), 0, 0),
             QStringLiteral(
                 "Willkommen bei Brightmill. Dieses Programm bildet einen Workshop für Kreativität und Problemlösung "
                 "nach, wie ihn ein guter Moderator für ein Team leitet, damit du ihn allein und in deinem "
                 "eigenen Tempo durchlaufen kannst. Ein solcher Workshop leistet vier Dinge: Er löst Blockaden im "
                 "Kopf, er erschließt das stille Wissen, das du in dir trägst, ohne es zu ahnen, er lässt deinen "
                 "Geist auf mehreren Ebenen des Denkens arbeiten, und er wendet all das schließlich darauf an, "
                 "Probleme zu erkennen und Ideen zu finden, die sie lösen.")},
            {"word list's title", confusion->windowTitle(), QStringLiteral("Wirrwarr")},
            {"word list's first line",
             ui::boxText(get<QPlainTextEdit>(confusion, "Text1")).section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("DREISIV            KLETTKRÖNCHEN      BIMM-BAMMLER       MONDTACKER         ")},
            {"gallery's title", environments->windowTitle(), QStringLiteral("Landschaften")},
            {"picture's name", get<QWidget>(environments, "Picture1")->accessibleName(),
             QStringLiteral("Steilküste über blauem Meer")},
            {"workshop's title", workshop->windowTitle(), QStringLiteral("Kreatives Schreiben")},
            {"workshop's button", get<QPushButton>(workshop, "Command1")->text(), QStringLiteral("Start")},
            {"workshop's introduction", intro.section(QStringLiteral("\r\n\r\n"), 0, 0),
             QStringLiteral(
                 "Das Schwierigste am kreativen Schreiben ist oft, zu wissen, was man schreiben soll und wo man "
                 "anfängt. Dieser Workshop hilft dir, schnell einen Vorrat an Ideen für ein Drehbuch aufzubauen: "
                 "Handlungsstränge, Figuren, ihre typischen Verhaltensweisen und Handlungen sowie Dialoge. Schritt "
                 "für Schritt führt er dich zu einem ersten Entwurf, schwarz auf weiß, und zwar mit Übungen, die "
                 "Blockaden lösen und das stille Wissen hervorholen, das du schon in dir trägst: die Menschen, denen "
                 "du begegnet bist, die Orte, die du gesehen, und die Gespräche, die du geführt hast.")},
        };
        for (const auto &text : texts)
            QVERIFY2(text.shown == text.expected,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(text.what), text.shown)));

        auto noPath = Modal::answer();
        QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(noPath->text, QStringLiteral("Bitte wähl eine Datei, in der du deine Ideen speichern möchtest."));
        QCOMPARE(noPath->title, QStringLiteral("Brightmill")); // the program's name
        QCOMPARE(noPath->buttons, QStringList{QStringLiteral("OK")});

        // The workshop's first press: its message, and the button for the next step.
        get<QLineEdit>("Text7")->setText(session::chosenBefore(dir.filePath(QStringLiteral("workshop.txt"))));
        auto first = Modal::answer();
        QTest::mouseClick(get<QPushButton>(workshop, "Command1"), Qt::LeftButton);
        QCOMPARE(first->text.section(QStringLiteral("\r\n\r\n"), 0, 0),
                 QStringLiteral("In dieser ersten Reihe von Übungen schaust du dir Bilder von Menschen an, "
                                "entwickelst kurze Ideen für Geschichten über sie, gibst den Menschen "
                                "Charaktereigenschaften und schreibst ihr typisches Verhalten auf."));
        QCOMPARE(get<QLabel>(workshop, "Label3")->text(), QStringLiteral("Schritt 1"));
        QCOMPARE(get<QPushButton>(workshop, "Command1")->text(), QStringLiteral("Weiter"));
    }

    void everyStimulusWindowHasItsGermanTitle_data()
    {
        QTest::addColumn<stimuli::Id>("id");
        QTest::addColumn<QString>("title");
        for (const auto &window : kGermanTitles)
            QTest::newRow(window.title) << window.id << QString::fromUtf8(window.title);
    }

    // A press that opens one of them names it in the announcement, so each title is checked here.
    void everyStimulusWindowHasItsGermanTitle()
    {
        QFETCH(stimuli::Id, id);
        QFETCH(QString, title);
        QWidget *window = stimuli::open(testsupport::registry(), id);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), title);
    }

    void theQuestionsAskInGerman_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("defaultButton");
        // OK and Abbrechen are Qt's own, from its German.
        QTest::newRow("a press that makes a new ideas file")
            << "new file"
            << QStringLiteral("Brightmill speichert deine Ideen in einer neuen Datei: %1")
                   .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("asked.txt"))))
            << QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")} << QStringLiteral("OK");
        QTest::newRow("closing with answers not recorded")
            << "close"
            << QStringLiteral(
                   "Deine Antworten zu dieser Übung sind noch nicht in deiner Ideendatei. Trotzdem schließen?")
            << QStringList{QStringLiteral("Abbrechen"), QStringLiteral("Schließen")} << QStringLiteral("Abbrechen");
        QTest::newRow("the timer's length")
            << "timer" << QStringLiteral("Auf wie viele Minuten möchtest du den Timer stellen?")
            << QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")} << QStringLiteral("OK");
    }

    // Each question in German, with buttons in German; Abbrechen leaves everything as it was.
    void theQuestionsAskInGerman()
    {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        QFETCH(QString, defaultButton);
        const QString file = dir.filePath(QStringLiteral("asked.txt"));
        QFile::remove(file);
        get<QLineEdit>("Text7")->setText(file);
        if (how == QLatin1String("close")) {
            session::chosenBefore(file);
            QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton); // Start
            QTest::keyClicks(answer(0), QStringLiteral("halb fertig"));
        }

        const auto asked = std::make_shared<Asked>();
        auto answered = Modal::answer(readingThenPressing(asked, QStringLiteral("Abbrechen")));
        if (how == QLatin1String("new file"))
            QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton);
        else if (how == QLatin1String("close"))
            main->close();
        else
            QTest::mouseClick(get<QCheckBox>("Check3"), Qt::LeftButton);
        QVERIFY(answered->shown);
        QCOMPARE(asked->title, QStringLiteral("Brightmill"));
        QCOMPARE(asked->text, text);
        QCOMPARE(asked->buttons, buttons);
        QCOMPARE(asked->defaultButton, defaultButton);

        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main && main->isVisible());
        QCOMPARE(QFileInfo::exists(file), how == QLatin1String("close"));
        QCOMPARE(get<QPushButton>("Command1")->text(),
                 how == QLatin1String("close") ? QStringLiteral("Nächster Schritt") : QStringLiteral("Start"));
        QCOMPARE(answer(0)->text(), how == QLatin1String("close") ? QStringLiteral("halb fertig") : QString());
    }

    // The keys do in German what they do in English: Ctrl+Return presses, F6 goes to the exercise and
    // Shift+F6 back to the first empty answer. A screen reader hears every press in German, and the
    // ideas file receives the exercise in German, as the window showed it, under its own English words.
    void keysAnnouncementsAndTheRecordInGerman()
    {
        const QString file = session::chosenBefore(dir.filePath(QStringLiteral("german.txt")));
        get<QLineEdit>("Text7")->setText(file);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        auto *button = get<QPushButton>("Command1");
        answer(0)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(answer(0), Qt::Key_Return, Qt::ControlModifier); // Start
        QCOMPARE(button->text(), QStringLiteral("Nächster Schritt"));
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(button);
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Nächster Schritt"));
        QCOMPARE(QApplication::focusWidget(), answer(0));
        QVERIFY2(misheard(false).isEmpty(), qPrintable(misheard(false)));

        // A known exercise, put on show the way a press does, so that its record is known byte for byte.
        for (int i = 0; i < 5; ++i)
            answer(i)->clear();
        catalogue::present(testsupport::registry(), 67,
                           {get<QPlainTextEdit>("Text1"), {answer(0), answer(1), answer(2), answer(3), answer(4)}});
        QCOMPARE(exercise(), QStringLiteral("Wie würde sich Folgendes auf dein Problem auswirken:"));
        QCOMPARE(answer(1)->text(), QStringLiteral("Bei einem Börsencrash:"));

        answer(4)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(answer(4), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), get<QPlainTextEdit>("Text1"));
        QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Übung"));
        // The third answer written in place of its sub-prompt: Shift+F6 goes to it while it is empty.
        answer(2)->clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), answer(2));
        QCOMPARE(answer(2)->accessibleName(), QStringLiteral("Idee 3"));
        typeKeys(answer(2), QStringLiteral("Keller räumen"));
        QTest::keyClick(answer(2), Qt::Key_Return, Qt::ControlModifier);
        const QString difference =
            testsupport::differenceFromGolden(session::contents(file), QStringLiteral("german_record.txt"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(QApplication::focusWidget(), answer(0));
        QVERIFY2(misheard(true).isEmpty(), qPrintable(misheard(true)));

        // Presses from the keyboard until one opens a window beside the answers, which the
        // announcement names in German.
        get<QCheckBox>("Check2")->click(); // solution exercises, where the windows are
        const auto opensAWindow = [this] { return stepInTitle() && stepInTitle()->window != stimuli::Id::None; };
        for (int presses = 0; presses < 3000 && !opensAWindow(); ++presses) {
            session::typeAnswers(main, {"a", "b", "c", "d", "e"});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
            QVERIFY2(misheard(true).isEmpty(), qPrintable(misheard(true)));
        }
        QVERIFY2(opensAWindow(), "no press drew an exercise that opens a window");
        QVERIFY2(session::announced(main).contains(QStringLiteral("Das Fenster „")),
                 qPrintable(session::announced(main)));

        // Ctrl+W closes the window beside the answers, and F10 takes the keyboard to the menu, „Info“.
        QWidget *beside = testsupport::registry().find(stimuli::windowOf(stepInTitle()->window));
        QVERIFY(beside);
        beside->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(beside));
        QTest::keyClick(beside, Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!testsupport::registry().find(stimuli::windowOf(stepInTitle()->window)));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QVERIFY(main->menuBar()->activeAction());
        QCOMPARE(main->menuBar()->activeAction()->text(), QStringLiteral("Info"));
        QTest::keyClick(main->menuBar(), Qt::Key_Escape);
    }
};

// The language the program speaks for a user's languages, and what it shows and records in it.
class TestLanguage : public QObject, testsupport::Controls
{
    Q_OBJECT

    QTemporaryDir dir;
    QPointer<Form1> main;

    QWidget *inView() const override { return main; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        session::start(dir);
    }

    // Each test's translation is gone by now: the question before closing asks in English.
    void cleanup()
    {
        for (int id = int(windows::Id::Form2); id < int(windows::kCount); ++id)
            testsupport::registry().close(windows::Id(id));
        if (main)
            session::closeAnswering(main, QStringLiteral("Close"));
        QVERIFY(!main);
    }

    void theFirstLanguageSpokenWins_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("shipped");
        QTest::addColumn<QString>("chosen");
        const QStringList german{QStringLiteral("de")};
        // Each row is named by the LANGUAGE (or, where it is empty, LANG) it stands for, and holds the
        // list Qt makes of it on Linux: each language as given, followed by the forms Qt adds to it.
        QTest::newRow("en_GB:de") << QStringList{"en-GB", "en-Latn-GB", "de", "de-Latn-DE", "de-DE"} << german << "en";
        QTest::newRow("en:de") << QStringList{"en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"} << german
                               << "en";
        QTest::newRow("en_US:de") << QStringList{"en-US", "en-Latn-US", "en", "de", "de-Latn-DE", "de-DE"} << german
                                  << "en";
        QTest::newRow("de:en") << QStringList{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"} << german
                               << "de";
        // French is not shipped: the next language is German.
        QTest::newRow("fr:de") << QStringList{"fr", "fr-Latn-FR", "fr-FR", "de", "de-Latn-DE", "de-DE"} << german
                               << "de";
        QTest::newRow("C") << QStringList{"C"} << german << "en";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << german << "en";
        QTest::newRow("de_AT") << QStringList{"de-AT", "de-Latn-AT"} << german << "de";
        // Nothing the program speaks: its texts as they are written.
        QTest::newRow("fr") << QStringList{"fr", "fr-Latn-FR", "fr-FR"} << german << "en";
        QTest::newRow("none") << QStringList{} << german << "en";
        // A language shipped for one country only is that country's: Portugal's Portuguese passes over
        // Brazil's to the next language, Brazil's takes it.
        QTest::newRow("pt_PT:de, pt_BR shipped") << QStringList{"pt-PT", "pt-Latn-PT", "de", "de-Latn-DE", "de-DE"}
                                                 << QStringList{QStringLiteral("de"), QStringLiteral("pt_BR")} << "de";
        QTest::newRow("pt_BR:de, pt_BR shipped")
            << QStringList{"pt-BR", "pt-Latn-BR", "pt", "de", "de-Latn-DE", "de-DE"}
            << QStringList{QStringLiteral("de"), QStringLiteral("pt_BR")} << "pt_BR";
    }

    void theFirstLanguageSpokenWins()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, shipped);
        QFETCH(QString, chosen);
        QCOMPARE(language::choose(uiLanguages, shipped), chosen);
    }

    // The program carries German, found as the build embeds it.
    void germanIsShipped()
    {
        QVERIFY2(language::shipped().contains(QStringLiteral("de")),
                 qPrintable(language::shipped().join(QLatin1Char(' '))));
    }

    void theProgramSpeaksTheLanguageChosen_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("cancel"); // Qt's own caption of the button
        QTest::newRow("en_GB:de") << QStringList{"en-GB", "en-Latn-GB", "de", "de-Latn-DE", "de-DE"} << "en"
                                  << "Cancel";
        QTest::newRow("de:en") << QStringList{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"} << "de"
                               << "Abbrechen";
    }

    // Loaded as the program loads it at start: its texts, Qt's buttons and the exercise that goes into
    // the ideas file are all in the language chosen.
    void theProgramSpeaksTheLanguageChosen()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, spoken);
        QFETCH(QString, cancel);
        const language::Speaking speaking(language::choose(uiLanguages, language::shipped()));
        QCOMPARE(speaking.language(), spoken);
        const bool english = spoken == QLatin1String("en");
        main = session::openMainWindow();
        QCOMPARE(main->windowTitle() == QLatin1String("Brightmill 300+. Includes more than 300 creativity exercises."),
                 english);

        // A press that would make a new file asks first, with Qt's buttons.
        const QString file = dir.filePath(QStringLiteral("ideas-%1.txt").arg(spoken));
        get<QLineEdit>("Text7")->setText(file);
        const auto asked = std::make_shared<Asked>();
        {
            auto answered = Modal::answer(readingThenPressing(asked, cancel));
            QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton);
            QVERIFY(answered->shown);
        }
        QVERIFY2(asked->buttons.contains(cancel), qPrintable(asked->buttons.join(QLatin1Char(' '))));
        QVERIFY(!QFileInfo::exists(file));

        // The exercise as the box shows it, in the language chosen, and as the ideas file receives it.
        session::chosenBefore(file);
        QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton); // the first exercise
        const QRegularExpressionMatch step =
            QRegularExpression(QStringLiteral(" ([0-9]+)$")).match(main->windowTitle());
        QVERIFY2(step.hasMatch(), qPrintable(main->windowTitle()));
        const catalogue::Exercise *exercise = catalogue::lookup(step.captured(1).toInt());
        QVERIFY(exercise);
        const QString shown = ui::boxText(get<QPlainTextEdit>("Text1"));
        QCOMPARE(shown == QString::fromUtf8(exercise->prompt), english);
        session::typeAnswers(main, {"a", "b", "c", "d", "e"});
        QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton);
        const QByteArray written = session::contents(file);
        QVERIFY2(written.startsWith((shown + QStringLiteral(" :\r\n")).toUtf8()), written.constData());
    }
};

// Whether the argument names a test function of these tests ("name" or "name:row").
bool names(const QObject &tests, const char *argument)
{
    const QByteArray function = QByteArray(argument).split(':').constFirst() + "()";
    return argument[0] != '-' && tests.metaObject()->indexOfMethod(function.constData()) >= 0;
}

// The bracket tests, then the German ones, then the choice of language, in one run. Test functions
// named on the command line run in the tests that have them; with none named, all run.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true); // as QTEST_MAIN sets it
    TestTranslated brackets;
    TestGerman german;
    TestLanguage languages;
    QObject *const all[] = {&brackets, &german, &languages};
    const auto namedIn = [argc, argv](const QObject &tests) {
        return std::any_of(argv + 1, argv + argc, [&tests](const char *argument) { return names(tests, argument); });
    };
    const bool named = std::any_of(std::begin(all), std::end(all), [&](QObject *tests) { return namedIn(*tests); });
    int failed = 0;
    for (QObject *tests : all) {
        if (named && !namedIn(*tests))
            continue;
        std::vector<char *> arguments; // without the other tests' functions
        for (int i = 0; i < argc; ++i) {
            const bool others =
                !names(*tests, argv[i]) &&
                std::any_of(std::begin(all), std::end(all), [&](QObject *other) { return names(*other, argv[i]); });
            if (!others)
                arguments.push_back(argv[i]);
        }
        failed += QTest::qExec(tests, int(arguments.size()), arguments.data());
    }
    return failed;
}

#include "test_translated.moc"
