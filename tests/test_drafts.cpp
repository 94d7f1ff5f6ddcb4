// Drafts: the words typed and not yet recorded outlive the program's endings and come back at the
// next start, in the boxes they were typed into; words recorded or let go never come back.

#include "app/form1.h"
#include "app/recovery.h"
#include "catalogue/catalogue.h"
#include "core/drafts.h"
#include "ui/controls.h"
#include "core/draftsections.h"
#include "core/limits.h"
#include "core/endings.h"
#include "core/ideasfile.h"
#include "ui/layout.h"
#include "ui/unasked.h"
#include "ui/warningbar.h"
#include "modal.h"
#include "session.h"
#include "testsupport/windows.h"
#include "workshop/form15.h"
#include "workshop/script.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include <QElapsedTimer>
#include <QSysInfo>
#include <QThread>

#include <csignal>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using session::contents;

const QStringList kAnswers = {"a bridge of rope", "ask the neighbours", "paint it blue", "sell tickets",
                              "wait for spring"};

// How the program was ended before the next start.
enum class Ending { Term, Hangup, Interrupt, SessionEnd, Kill };

// Which window held the words: the workshop with words typed at step 1, or at step 2 untouched
// (its place alone).
enum class Window { Main, Workshop, WorkshopPlace };

int modeOf(const QString &path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

QStringList filesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
}

// How the draft's usual folder refuses it.
enum class Refusal { FullDisk, OtherUsersFolder, FileInItsPlace, ReadOnlyParent, LinkInItsPlace, Nowhere };

// A main-window draft of exercise 5 with these answers.
// The main window's section of a draft of exercise 5 with these answers.
QJsonObject mainSection(const QStringList &answers, const QString &path = QString())
{
    return {{"started", true},
            {"exercise", 5},
            {"problemOnly", false},
            {"solutionOnly", false},
            {"answers", QJsonArray::fromStringList(answers)},
            {"path", path}};
}

QByteArray mainDraft(const QStringList &answers, const QString &path = QString())
{
    return QJsonDocument(QJsonObject{{"version", 1}, {"sections", QJsonObject{{"main", mainSection(answers, path)}}}})
        .toJson();
}

// Sets a file's modification time that many hours back.
bool age(const QString &path, int hours)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-qint64(hours) * 3600),
                            QFileDevice::FileModificationTime);
}

int occurrences(const QByteArray &text, const QString &part)
{
    return int(text.count(part.toUtf8()));
}

} // namespace

class TestDrafts : public QObject, testsupport::Controls
{
    Q_OBJECT

    QTemporaryDir home;
    std::unique_ptr<QTemporaryDir> place; // each test's own drafts folder and ideas file
    std::unique_ptr<drafts::Keeper> keeper;
    QPointer<Form1> main;

    QString folder() const { return place->filePath(QStringLiteral("drafts")); }
    // Where drafts go when the usual folder cannot take them.
    QString fallback() const { return place->filePath(QStringLiteral("fallback")); }
    // The ideas file, chosen before this run: it exists, so no press asks about making it.
    QString ideas() const { return session::chosenBefore(place->filePath(QStringLiteral("ideas.txt"))); }

    QLineEdit *answer(int i) const { return get<QLineEdit>(main, qPrintable(QStringLiteral("Text%1").arg(i + 2))); }
    static QWidget *workshop() { return testsupport::registry().find(windows::Id::Form15); }
    static QLineEdit *workshopAnswer(int i)
    {
        return get<QLineEdit>(workshop(), qPrintable(QStringLiteral("Text%1").arg(i + 7)));
    }

    // The keeper the windows use from now on, as the program's start hands its own to them.
    void keep(std::unique_ptr<drafts::Keeper> made)
    {
        testsupport::context().drafts = made.get();
        if (made)
            recovery::tellWarnings(*made, testsupport::context());
        keeper = std::move(made);
    }

    // A start of the program: a keeper of drafts, then the main window with the path kept from before.
    void startProgram(const QStringList &fallbacks = {})
    {
        keep(std::make_unique<drafts::Keeper>(folder(), fallbacks));
        main = new Form1(testsupport::context());
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

    // What the next start tells the user as it puts the words back.
    QStringList restart(const QStringList &fallbacks = {})
    {
        startProgram(fallbacks);
        return recovery::restore(*keeper, main);
    }

    // Windows go without their closing behaviour; a window may take others (its menus) with it.
    static void deleteEveryWindow()
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget *window : QApplication::topLevelWidgets())
            windows << window;
        for (const QPointer<QWidget> &window : windows)
            delete window.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The program is gone without closing anything: as after a crash, a kill, a power cut.
    void vanish()
    {
        keep(nullptr);
        deleteEveryWindow();
        QVERIFY(!main);
    }

    // The ideas file's path as an earlier run kept it in the settings.
    void keepPathFromBefore()
    {
        QVERIFY(testsupport::context()
                    .settings
                    .set(QStringLiteral("brightmill"), QStringLiteral("brightmill"), QStringLiteral("text7"), ideas())
                    .ok);
    }

    void pressMain() { QTest::mouseClick(get<QPushButton>(main, "Command1"), Qt::LeftButton); }

    ModalSeen pressWorkshop()
    {
        auto seen = Modal::answer();
        QTest::mouseClick(get<QPushButton>(workshop(), "Command1"), Qt::LeftButton);
        return *seen;
    }

    void typeAnswers(const QStringList &texts) { session::typeAnswers(main, texts); }

    QStringList answerTexts() const { return session::answerTexts(main); }

    // The controls Tab reaches in a window, in the order it reaches them.
    static QList<QWidget *> tabOrder(QWidget *window)
    {
        QList<QWidget *> order;
        for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled())
                order << w;
        }
        return order;
    }

    // The main window on an exercise drawn by Start, with five answers typed; returns its number.
    int typeIntoTheMainWindow()
    {
        get<QLineEdit>(main, "Text7")->setText(ideas());
        pressMain();
        typeAnswers(kAnswers);
        return QRegularExpression(QStringLiteral("^Step ([0-9]+)$")).match(main->windowTitle()).captured(1).toInt();
    }

    // The workshop at step 1 (its picture stories), with the five answers typed.
    void typeIntoTheWorkshop()
    {
        get<QLineEdit>(main, "Text7")->setText(ideas());
        main->findChild<QAction *>(QStringLiteral("CreativeWriting"))->trigger();
        pressWorkshop();
        for (int i = 0; i < 5; ++i) {
            workshopAnswer(i)->setFocus();
            QTest::keyClicks(workshopAnswer(i), kAnswers.at(i));
        }
    }

    // Every window has gone without a question, and the program with them.
    void windowsGoneWithoutAsking(const std::shared_ptr<ModalSeen> &question)
    {
        for (int i = 0; i < 10 && main; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY2(!main, "the main window is still open after the ending");
        QVERIFY(!workshop());
        QVERIFY(!question->shown);
        vanish();
    }

    // The desktop itself ends the program, as the session manager does once the session really ends.
    static void sessionDies()
    {
        // Delivered as the window system delivers it (sendEvent would make it the program's own).
        QEvent quit(QEvent::Quit);
        QSpontaneKeyEvent::setSpontaneous(&quit);
        qApp->notify(qApp, &quit);
    }

    void endProgram(Ending ending)
    {
        // No question may come: an unanswered one would be answered with Close and seen here.
        switch (ending) {
        case Ending::Term:
        case Ending::Hangup:
        case Ending::Interrupt: {
            const int signal = ending == Ending::Term ? SIGTERM : ending == Ending::Hangup ? SIGHUP : SIGINT;
            auto question = Modal::answer(Modal::pressing(QStringLiteral("Close")));
            ::raise(signal);
            windowsGoneWithoutAsking(question);
            return;
        }
        case Ending::SessionEnd: {
            // The session manager asks for the data, which may be a checkpoint only: nothing ends yet.
            QVERIFY(recovery::sessionEnding(testsupport::context()));
            QVERIFY(!keeper->ending());
            auto question = Modal::answer(Modal::pressing(QStringLiteral("Close")));
            sessionDies();
            windowsGoneWithoutAsking(question);
            return;
        }
        case Ending::Kill:
            // Typing has stopped; the draft's two seconds have passed.
            if (keeper->pending())
                keeper->writePending();
            keeper->waitForDisk();
            vanish();
            return;
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(home.isValid());
        session::start(home);
        endings::catchEndingSignals(qApp, [](int) { recovery::endNow(testsupport::context()); });
        recovery::endWithTheSession(testsupport::context());
    }

    void init()
    {
        place = std::make_unique<QTemporaryDir>();
        testsupport::context().settings.remove(QStringLiteral("brightmill"), QStringLiteral("brightmill"),
                                               QStringLiteral("text7"));
    }

    void cleanup()
    {
        // Each window that still holds words asks once.
        for (QWidget *window : {workshop(), static_cast<QWidget *>(main)}) {
            if (window)
                (void)session::closeAnswering(window, QStringLiteral("Close"));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        keep(nullptr);
        deleteEveryWindow();
    }

    void endings_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<Window>("window");
        const std::pair<const char *, Ending> endings[] = {
            {"SIGTERM", Ending::Term},     {"SIGHUP", Ending::Hangup},
            {"SIGINT", Ending::Interrupt}, {"session ends", Ending::SessionEnd},
            {"SIGKILL", Ending::Kill},
        };
        for (const auto &[name, ending] : endings) {
            QTest::addRow("%s, main window", name) << ending << Window::Main;
            QTest::addRow("%s, workshop", name) << ending << Window::Workshop;
            QTest::addRow("%s, workshop at a step untouched", name) << ending << Window::WorkshopPlace;
        }
    }

    // Whatever ended the program, the next start puts the words back where they were typed.
    void endings()
    {
        QFETCH(Ending, ending);
        QFETCH(Window, window);
        startProgram();
        int number = 0;
        if (window == Window::Main) {
            get<QCheckBox>(main, "Check2")->click();
            number = typeIntoTheMainWindow();
        } else {
            typeIntoTheWorkshop();
        }
        if (window == Window::WorkshopPlace)
            QVERIFY(!pressWorkshop().shown); // step 1 recorded, step 2 on show and nothing typed in it
        const qint64 recordedBefore = QFileInfo(ideas()).size();
        endProgram(ending);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QFileInfo(ideas()).size(), recordedBefore); // nothing was recorded on the way out

        if (window == Window::WorkshopPlace) {
            // The workshop comes back at the step it had reached, its boxes as that step sets them.
            const QStringList told = restart();
            QCOMPARE(told, QStringList(QStringLiteral(
                               "Brightmill closed while the workshop was at step 2. It is back at that step.")));
            QVERIFY(workshop());
            QCOMPARE(qobject_cast<Form15 *>(workshop())->stepToPerform(), 3);
            QCOMPARE(get<QLabel>(workshop(), "Label3")->text(), QStringLiteral("Step 2"));
            QCOMPARE(contents(ideas()).size(), recordedBefore);
            return;
        }

        const QStringList told = restart();
        QCOMPARE(told.size(), 1);
        if (window == Window::Main) {
            QCOMPARE(told.first(), QStringLiteral("Brightmill closed before your answers to exercise %1 reached your "
                                                  "ideas file. They are back in their boxes.")
                                       .arg(number));
            QCOMPARE(main->windowTitle(), QStringLiteral("Step %1").arg(number));
            QCOMPARE(get<QPushButton>(main, "Command1")->text(), QStringLiteral("Next Step"));
            QVERIFY(!get<QPlainTextEdit>(main, "Text1")->toPlainText().isEmpty());
            QVERIFY(get<QCheckBox>(main, "Check2")->isChecked());
            QVERIFY(!get<QCheckBox>(main, "Check1")->isChecked());
            QCOMPARE(answerTexts(), kAnswers);
            QCOMPARE(get<QLineEdit>(main, "Text7")->text(), ideas());
            // They are recorded by the next press, as if the program had never ended.
            pressMain();
            const QByteArray recorded = contents(ideas());
            for (const QString &text : kAnswers)
                QVERIFY2(recorded.contains(text.toUtf8()), recorded.constData());
        } else {
            QCOMPARE(told.first(), QStringLiteral("Brightmill closed before your answers to step 1 of the workshop "
                                                  "reached your ideas file. They are back in their boxes."));
            QVERIFY(workshop());
            QCOMPARE(qobject_cast<Form15 *>(workshop())->stepToPerform(), 2);
            QCOMPARE(get<QLabel>(workshop(), "Label3")->text(), QStringLiteral("Step 1"));
            for (int i = 0; i < 5; ++i)
                QCOMPARE(workshopAnswer(i)->text(), kAnswers.at(i));
            pressWorkshop(); // the first step, after its introduction
            const QByteArray recorded = contents(ideas());
            for (const QString &text : kAnswers)
                QVERIFY2(recorded.contains(text.toUtf8()), recorded.constData());
        }
        // Put back, the words are this run's draft until they are recorded. (A path typed and never
        // kept by a close stays in the draft: the workshop's press does not keep the main window's.)
        QVERIFY(!QFile::exists(keeper->file()) || !contents(keeper->file()).contains("answers"));
    }

    void nothingComesBack_data()
    {
        QTest::addColumn<QString>("what");
        // The data folder gone read-only before the draft could be removed (a file system remounted
        // read-only after an error), and where a copy that holds nothing can stand for it.
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("fallback");
        const char *whats[] = {"recorded", "closed", "emptied", "workshop recorded", "workshop closed"};
        const char *names[] = {"recorded by a press", "let go at the close question", "emptied by hand",
                               "workshop step recorded", "workshop let go"};
        for (std::size_t i = 0; i < std::size(whats); ++i) {
            QTest::addRow("%s", names[i]) << whats[i] << false << false;
            QTest::addRow("%s, the draft's folder read-only", names[i]) << whats[i] << true << true;
        }
        // Nowhere to say that the copy is stale: the ideas file, which ends with its answers, does.
        QTest::newRow("recorded by a press, read-only, nowhere else") << "recorded" << true << false;
        QTest::newRow("workshop step recorded, read-only, nowhere else") << "workshop recorded" << true << false;
        QTest::newRow("typed before Start") << "before start" << false << false;
        QTest::newRow("workshop introduction") << "introduction" << false << false;
    }

    // Words the user recorded or chose to throw away never come back, even when the copy that held
    // them could not be removed; nor does text no press records. (The workshop comes back at the
    // step it had reached.)
    void nothingComesBack()
    {
        QFETCH(QString, what);
        QFETCH(bool, readOnly);
        QFETCH(bool, fallback);
        const QStringList fallbacks = fallback ? QStringList{this->fallback()} : QStringList();
        if (readOnly) {
            QVERIFY(QDir().mkpath(place->filePath(QStringLiteral("probe"))));
            if (!testsupport::Immutable(place->filePath(QStringLiteral("probe"))))
                QSKIP("this file system cannot make a folder read-only for root");
        }
        startProgram(fallbacks);
        std::optional<testsupport::Immutable> frozen;
        // Once the words are on disk, the folder refuses every change.
        const auto freeze = [&] {
            if (keeper->pending())
                keeper->writePending();
            keeper->waitForDisk();
            QVERIFY(contents(keeper->file()).contains("\"answers\""));
            if (readOnly) {
                frozen.emplace(folder());
                QVERIFY(*frozen);
            }
        };
        if (what == QLatin1String("before start")) {
            QTest::keyClicks(answer(0), QStringLiteral("early"));
            // The first press empties the boxes: the close question does not ask about them.
            QVERIFY(!session::closeAnswering(main, QStringLiteral("Cancel")).shown);
        } else if (what.startsWith(QLatin1String("workshop")) || what == QLatin1String("introduction")) {
            // The path was kept by an earlier run: a path typed now would be kept in the draft.
            keepPathFromBefore();
            delete main.data();
            keep(nullptr);
            startProgram(fallbacks);
            main->findChild<QAction *>(QStringLiteral("CreativeWriting"))->trigger();
            if (what == QLatin1String("introduction")) {
                auto *intro = get<QPlainTextEdit>(workshop(), "Text6");
                intro->setFocus();
                QTest::keyClicks(intro, QStringLiteral("notes on the introduction"));
                QVERIFY(!session::closeAnswering(workshop(), QStringLiteral("Cancel")).shown);
            } else {
                typeIntoTheWorkshop();
                freeze();
                if (what == QLatin1String("workshop recorded")) {
                    auto warned = Modal::answer(); // the read-only folder is told of
                    QVERIFY(!pressWorkshop().shown);
                    keeper->waitForDisk();
                } else
                    QVERIFY(session::isCloseQuestion(session::closeAnswering(workshop(), QStringLiteral("Close"))));
            }
        } else {
            typeIntoTheMainWindow();
            freeze();
            if (what == QLatin1String("recorded")) {
                auto warned = Modal::answer(); // the read-only folder is told of
                pressMain();
                keeper->waitForDisk();
            } else if (what == QLatin1String("closed")) {
                QVERIFY(session::isCloseQuestion(session::closeAnswering(main, QStringLiteral("Close"))));
            } else {
                for (int i = 0; i < 5; ++i) {
                    answer(i)->selectAll();
                    QTest::keyClick(answer(i), Qt::Key_Backspace);
                }
            }
        }
        if (QTest::currentTestFailed())
            return;
        if (keeper->pending())
            keeper->writePending();
        keeper->waitForDisk();
        const QByteArray recorded = contents(ideas());
        const bool workshopGoesOn = what == QLatin1String("workshop recorded");
        QStringList left;
        for (const QString &place : {folder(), this->fallback()}) {
            for (const QString &name : filesIn(place, QStringLiteral("*.json")))
                left << contents(place + QLatin1Char('/') + name);
        }
        if (!readOnly) {
            // Nothing is left, or the workshop's place alone.
            QCOMPARE(left.size(), workshopGoesOn ? 1 : 0);
            if (workshopGoesOn)
                QVERIFY2(!left.first().contains(QLatin1String("answers")), qPrintable(left.first()));
        }
        frozen.reset(); // the disk is mended before the next start
        vanish();

        const QStringList told = restart(fallbacks);
        if (workshopGoesOn) {
            QCOMPARE(told, QStringList(QStringLiteral(
                               "Brightmill closed while the workshop was at step 2. It is back at that step.")));
            QVERIFY(workshop());
            QCOMPARE(qobject_cast<Form15 *>(workshop())->stepToPerform(), 3);
        } else {
            QCOMPARE(told, QStringList());
            QVERIFY(!workshop());
        }
        QCOMPARE(answerTexts(), QStringList({"", "", "", "", ""}));
        QCOMPARE(main->windowTitle(), QStringLiteral("Brightmill 300+. Includes more than 300 creativity exercises."));
        // The next press writes nothing twice.
        if (!workshopGoesOn && !get<QLineEdit>(main, "Text7")->text().isEmpty())
            pressMain();
        QCOMPARE(contents(ideas()), recorded);
        // What stood for the stale copy goes with it, now that the folder takes changes again.
        keeper->waitForDisk();
        if (!workshopGoesOn)
            QCOMPARE(filesIn(folder(), QStringLiteral("*.json")) + filesIn(this->fallback(), QStringLiteral("*.json")),
                     QStringList());
    }

    // A write to a closed pipe fails here instead of ending the program, while a program started
    // from here (the editor "Open" starts) gets these signals back at their defaults.
    void writeSignalsAreCaughtNotIgnored()
    {
        endings::catchWriteSignals();
        for (int signal : {SIGPIPE, SIGXFSZ}) {
            struct sigaction action {
            };
            QCOMPARE(::sigaction(signal, nullptr, &action), 0);
            QVERIFY(action.sa_handler != SIG_IGN && action.sa_handler != SIG_DFL);
        }
        int ends[2];
        QCOMPARE(::pipe(ends), 0);
        ::close(ends[0]);
        QCOMPARE(::write(ends[1], "x", 1), ssize_t(-1));
        QCOMPARE(errno, EPIPE);
        ::close(ends[1]);

        QProcess child;
        child.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("grep '^SigIgn:' /proc/self/status")});
        QVERIFY(child.waitForFinished());
        const QString line = QString::fromLatin1(child.readAllStandardOutput()).simplified();
        const quint64 ignored = line.section(QLatin1Char(' '), 1).toULongLong(nullptr, 16);
        QVERIFY2(!(ignored & (quint64(1) << (SIGPIPE - 1))), qPrintable(line));
        QVERIFY2(!(ignored & (quint64(1) << (SIGXFSZ - 1))), qPrintable(line));
    }

    // Typing marks the draft; it is written once for many keys, whole, readable by the user alone.
    void writtenOnceWholeAndPrivate()
    {
        startProgram();
        const int number = typeIntoTheMainWindow();
        QVERIFY(keeper->pending());
        QCOMPARE(filesIn(folder(), QStringLiteral("*.json")), QStringList()); // not at every keystroke
        keeper->writePending();
        keeper->waitForDisk();
        QCOMPARE(keeper->writes(), 1);
        QCOMPARE(modeOf(folder()), 0700);
        QCOMPARE(modeOf(keeper->file()), 0600);

        const QJsonObject root = QJsonDocument::fromJson(contents(keeper->file())).object();
        QCOMPARE(root.value(QLatin1String("version")).toInt(), 1);
        const QJsonObject kept =
            root.value(QLatin1String("sections")).toObject().value(QLatin1String("main")).toObject();
        QCOMPARE(kept.value(QLatin1String("exercise")).toInt(), number);
        QCOMPARE(kept.value(QLatin1String("answers")).toVariant().toStringList(), kAnswers);
        QCOMPARE(kept.value(QLatin1String("path")).toString(), ideas());
        // No leftovers of the write beside it.
        QCOMPARE(filesIn(folder(), QStringLiteral("*")).filter(QStringLiteral("draft-")).size(), 2); // draft, lock
    }

    void unreadableDraftsAreSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not JSON") << QByteArray("\x01\x02 not a draft");
        QTest::newRow("cut short") << QByteArray(R"({"version": 1, "sections": {"main": {"started": tr)");
        QTest::newRow("unknown version") << QByteArray(R"({"version": 99, "sections": {}})");
        QTest::newRow("exercise out of range")
            << QByteArray(R"({"version": 1, "sections": {"main": {"started": true, "exercise": 330,
               "problemOnly": false, "solutionOnly": false, "answers": ["a","b","c","d","e"], "path": ""}}})");
        QTest::newRow("four answers") << QByteArray(
            R"({"version": 1, "sections": {"main": {"started": true, "exercise": 3,
               "problemOnly": false, "solutionOnly": false, "answers": ["a","b","c","d"], "path": ""}}})");
        QTest::newRow("workshop step beyond the end") << QByteArray(
            R"({"version": 1, "sections": {"workshop": {"step": 60, "answers": ["a","b","c","d","e"]}}})");
        QTest::newRow("a window unknown") << QByteArray(R"({"version": 1, "sections": {"other": {"x": 1}}})");
    }

    // A draft that cannot be read is kept aside, never deleted, and the program starts as usual.
    void unreadableDraftsAreSetAside()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(QDir().mkpath(folder()));
        QFile draft(folder() + QStringLiteral("/draft-left.json"));
        QVERIFY(draft.open(QIODevice::WriteOnly));
        draft.write(bytes);
        draft.close();

        const QStringList told = restart();
        QCOMPARE(told.size(), 1);
        const QString aside = folder() + QStringLiteral("/draft-left.json.unreadable");
        QVERIFY2(told.first().contains(aside), qPrintable(told.first())); // the user is told where it is
        QCOMPARE(main->windowTitle(), QStringLiteral("Brightmill 300+. Includes more than 300 creativity exercises."));
        QCOMPARE(filesIn(folder(), QStringLiteral("*.json")), QStringList());
        QCOMPARE(contents(aside), bytes);
    }

    void writeFailures_data()
    {
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("reason");     // the system's words, in the warning
        QTest::addColumn<bool>("fallbackTakes"); // whether the private fallback folder takes the draft
        QTest::addColumn<Window>("typedIn");     // with the main window open, the warning is shown in it
        QTest::addColumn<session::Race>("race"); // how the typing meets a warning in a message box
        const auto main = [](const char *name, Refusal refusal, const char *reason, bool fallbackTakes) {
            QTest::newRow(name) << refusal << QString::fromLatin1(reason) << fallbackTakes << Window::Main
                                << session::Race::During;
        };
        main("full disk during a write", Refusal::FullDisk, "File too large", false);
        main("folder of another user", Refusal::OtherUsersFolder, "belongs to another user", true);
        main("a file in the folder's place", Refusal::FileInItsPlace, "Not a directory", true);
        main("read-only parent folder", Refusal::ReadOnlyParent, "Operation not permitted", true);
        main("a link in the folder's place", Refusal::LinkInItsPlace, "symbolic link", true);
        main("no folder anywhere", Refusal::Nowhere, "Not a directory", false);
        const std::pair<const char *, session::Race> races[] = {
            {"keys before it is due", session::Race::Before},
            {"keys go on after it comes", session::Race::During},
            {"after a pause", session::Race::After},
        };
        for (const auto &[name, race] : races) {
            QTest::addRow("workshop alone, %s", name)
                << Refusal::FileInItsPlace << QStringLiteral("Not a directory") << true << Window::Workshop << race;
        }
    }

    // A draft that cannot be written where it belongs never costs a word: the last good draft stays
    // whole, a private fallback folder takes the draft where it can, and the warning names the real
    // reason. It takes none of the user's typing: in the main window it is a bar above the answers
    // that takes no focus, which a screen reader hears, the user closes, and which goes by itself
    // once the draft is kept where it belongs again; with the workshop alone open it is a message
    // box that waits for a pause in the keys, and keys that race it go on to the workshop's box.
    // The next start finds what was kept.
    void writeFailures()
    {
        QFETCH(Refusal, refusal);
        QFETCH(QString, reason);
        QFETCH(bool, fallbackTakes);
        QFETCH(Window, typedIn);
        QFETCH(session::Race, race);
        session::KeyClock clock;
        const QString parent = place->filePath(QStringLiteral("data"));
        const QString usual = parent + QStringLiteral("/drafts");
        const QString elsewhere = place->filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(parent));
        std::optional<testsupport::Immutable> readOnly;
        switch (refusal) {
        case Refusal::FullDisk:
            break;
        case Refusal::OtherUsersFolder:
            QVERIFY(QDir().mkpath(usual));
            QCOMPARE(::chown(QFile::encodeName(usual).constData(), 65534, 65534), 0);
            break;
        case Refusal::Nowhere:
            QVERIFY(testsupport::write(fallback(), "a file, not a folder"));
            Q_FALLTHROUGH();
        case Refusal::FileInItsPlace:
            QVERIFY(testsupport::write(usual, "a file, not a folder"));
            break;
        case Refusal::ReadOnlyParent:
            readOnly.emplace(parent);
            if (!*readOnly)
                QSKIP("this file system cannot make a folder read-only for root");
            break;
        case Refusal::LinkInItsPlace:
            QVERIFY(QDir().mkpath(elsewhere));
            QVERIFY(QFile::link(elsewhere, usual));
            break;
        }
        // The usual folder takes drafts again.
        const auto repair = [&] {
            switch (refusal) {
            case Refusal::OtherUsersFolder:
                return ::chown(QFile::encodeName(usual).constData(), ::getuid(), ::getgid()) == 0;
            case Refusal::ReadOnlyParent:
                readOnly.reset();
                return true;
            case Refusal::FileInItsPlace:
            case Refusal::LinkInItsPlace:
                return QFile::remove(usual);
            case Refusal::FullDisk:
            case Refusal::Nowhere:
                break;
            }
            return false;
        };
        keep(std::make_unique<drafts::Keeper>(usual, QStringList{fallback()}));
        if (typedIn == Window::Workshop) {
            // The workshop alone is open (the main window has closed), at its first step.
            const QString ideasFile = ideas();
            // The press keeps the workshop's place at once: the usual folder takes that, and fails
            // only afterwards, as the user types.
            QVERIFY(QFile::remove(usual));
            QWidget *alone = Form15::open(testsupport::context(), [ideasFile] { return ideasFile; });
            pressWorkshop(); // the first step, after its introduction
            keeper->waitForDisk();
            QVERIFY(QDir(usual).removeRecursively());
            QVERIFY(testsupport::write(usual, "a file, not a folder"));
            // The user is back in the window, typing an answer.
            alone->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(alone));
            workshopAnswer(0)->setFocus();
            QString typed = kAnswers.at(0);
            clock.type(workshopAnswer(0), typed);
            if (race == session::Race::After)
                clock.pass(ui::kTypingPauseMs);
            auto raced = std::make_shared<Modal::Raced>();
            QString racing;
            auto warned = Modal::answer(Modal::typedOn(
                [&](QWindow *keys) {
                    if (race != session::Race::Before) {
                        racing = race == session::Race::During ? QStringLiteral(" on and on") : QStringLiteral(" on");
                        clock.type(keys, racing);
                    }
                    clock.pass(race == session::Race::Before ? ui::kUnseenMs : ui::kTypingPauseMs);
                },
                raced));
            keeper->writePending();
            keeper->waitForDisk();
            QCoreApplication::processEvents();
            if (race != session::Race::After) {
                QVERIFY2(!warned->shown, "the warning came while the user was typing");
                QVERIFY(testsupport::context().unasked.waiting());
                const QString more = race == session::Race::Before
                                         ? QStringLiteral(" more")
                                         : QStringLiteral(" more").repeated(ui::kLongestWaitMs / 500 + 1);
                clock.type(workshopAnswer(0), more);
                typed += more;
                if (race == session::Race::Before) {
                    testsupport::context().unasked.check();
                    QVERIFY(!warned->shown);
                    clock.pass(ui::kTypingPauseMs);
                }
                testsupport::context().unasked.check();
            }
            QVERIFY(warned->shown);
            QCOMPARE(warned->icon, QMessageBox::Warning);
            QCOMPARE(warned->title, QStringLiteral("Brightmill"));
            QVERIFY2(warned->text.contains(usual), qPrintable(warned->text));
            QVERIFY2(warned->text.contains(reason), qPrintable(warned->text));
            QVERIFY2(warned->text.contains(fallback()), qPrintable(warned->text));
            QVERIFY2(raced->stayed, "a key meant for the workshop's box answered the warning");
            QVERIFY2(raced->returned, "Return after the pause did not close the warning");
            QCOMPARE(workshopAnswer(0)->text(), typed + racing); // every key where it was typed
            return;
        }

        main = new Form1(testsupport::context());
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        typeIntoTheMainWindow();
        QByteArray good;
        std::optional<testsupport::FaultyPath::Writing> full;
        if (refusal == Refusal::FullDisk) {
            keeper->writePending();
            keeper->waitForDisk();
            good = contents(keeper->file());
            QVERIFY(good.contains("paint it blue"));
            // The disk fills: the next draft stops part way.
            full.emplace(rlim_t(good.size() / 2));
            QTest::keyClicks(answer(0), QStringLiteral(" more"));
        }
        // The user is typing the last answer (back in the window, should the exercise have opened one).
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        answer(4)->setFocus();
        const QList<QWidget *> tabbing = tabOrder(main);
        auto noBox = Modal::answer();
        keeper->writePending();
        keeper->waitForDisk();
        full.reset();
        QCoreApplication::processEvents();
        auto *bar = get<ui::WarningBar>(main, "warningBar");
        QVERIFY(!noBox->shown);
        QVERIFY(bar->isVisible());
        const QString warned = bar->text();
        QVERIFY2(warned.contains(usual), qPrintable(warned));
        QVERIFY2(warned.contains(reason), qPrintable(warned));
        QCOMPARE(warned.contains(fallback()), fallbackTakes);
        // Above the answers, over no answer box, and it took no focus: typing goes on.
        QVERIFY(bar->geometry().bottom() < answer(0)->geometry().top());
        QCOMPARE(QApplication::focusWidget(), answer(4));
        QCOMPARE(tabOrder(main), tabbing);
        QCOMPARE(session::announced(main).simplified(), warned.simplified());
        clock.type(main->windowHandle(), QStringLiteral(" or summer")); // as the desktop sends keys
        QCOMPARE(answer(4)->text(), kAnswers.at(4) + QStringLiteral(" or summer"));
        QVERIFY(bar->isVisible());
        QTest::mouseClick(get<QPushButton>(main, "warningBarClose"), Qt::LeftButton);
        QVERIFY(!bar->isVisible());
        QCOMPARE(QApplication::focusWidget(), answer(4));
        const QString name = QFileInfo(keeper->file()).fileName();

        if (refusal == Refusal::FullDisk) {
            QCOMPARE(contents(usual + QLatin1Char('/') + name), good);         // the last good draft, untouched
            QCOMPARE(filesIn(usual, QStringLiteral(".*.new")), QStringList()); // nothing half-written left
        }
        if (refusal == Refusal::LinkInItsPlace)
            QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList()); // never followed
        if (fallbackTakes) {
            QCOMPARE(keeper->file(), fallback() + QLatin1Char('/') + name);
            QVERIFY(contents(keeper->file()).contains("paint it blue"));
            QCOMPARE(modeOf(fallback()), 0700);
            QCOMPARE(modeOf(keeper->file()), 0600);
        }

        vanish();
        keep(std::make_unique<drafts::Keeper>(usual, QStringList{fallback()}));
        main = new Form1(testsupport::context());
        main->show();
        // The usual folder still refuses: this run says so again, once, in the window.
        auto again = Modal::answer();
        const QStringList told = recovery::restore(*keeper, main);
        keeper->waitForDisk();
        QVERIFY(!again->shown);
        bar = main->findChild<ui::WarningBar *>(QStringLiteral("warningBar")); // made at the first warning
        QCOMPARE(bar && bar->isVisible(), fallbackTakes);
        if (refusal == Refusal::Nowhere) {
            QCOMPARE(told, QStringList());
            return;
        }
        QCOMPARE(told.size(), 1);
        QCOMPARE(answerTexts(), kAnswers); // for the full disk, the words the last good draft held
        if (!fallbackTakes)
            return;
        // Once the usual folder takes the draft again, what the warning said is no longer true.
        QVERIFY(repair());
        QTest::keyClicks(answer(0), QStringLiteral("!"));
        keeper->writePending();
        keeper->waitForDisk();
        QCOMPARE(QFileInfo(keeper->file()).path(), usual);
        QVERIFY(!bar->isVisible());
    }

    void theNewestCopyComesBack_data()
    {
        // Hours to move each copy's file time by: the usual folder's older copy, the fallback's newer.
        QTest::addColumn<int>("usualHours");
        QTest::addColumn<int>("fallbackHours");
        QTest::newRow("times as written") << 0 << 0;
        QTest::newRow("equal times") << 0 << -1; // both set to the same moment below
        QTest::newRow("the clock set back between the writes") << 0 << -2;
        QTest::newRow("the older copy's time ahead, as a server's clock runs") << 3 << 0;
    }

    // Gone to the fallback, the draft leaves its last good copy in the usual folder, in case the
    // fallback does not outlive a restart; the next start takes the copy written last, whatever the
    // files' times say, and only that.
    void theNewestCopyComesBack()
    {
        QFETCH(int, usualHours);
        QFETCH(int, fallbackHours);
        startProgram({fallback()});
        typeIntoTheMainWindow();
        keeper->writePending();
        keeper->waitForDisk();
        const QString usualCopy = keeper->file();
        const QByteArray good = contents(usualCopy);
        {
            testsupport::Immutable frozen(folder());
            if (!frozen)
                QSKIP("this file system cannot make a folder read-only for root");
            QTest::keyClicks(answer(4), QStringLiteral(" or summer"));
            keeper->writePending();
            keeper->waitForDisk();
            QVERIFY(get<ui::WarningBar>(main, "warningBar")->isVisible());
            QCOMPARE(contents(usualCopy), good);
            QVERIFY(contents(keeper->file()).contains("wait for spring or summer"));
        }
        const QString fallbackCopy = keeper->file();
        vanish();
        const QDateTime now = QDateTime::currentDateTime();
        const auto setTime = [](const QString &path, const QDateTime &when) {
            QFile file(path);
            return file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime);
        };
        if (fallbackHours == -1) {
            QVERIFY(setTime(usualCopy, now));
            QVERIFY(setTime(fallbackCopy, now));
        } else if (usualHours || fallbackHours) {
            QVERIFY(setTime(usualCopy, now.addSecs(usualHours * 3600)));
            QVERIFY(setTime(fallbackCopy, now.addSecs(fallbackHours * 3600)));
        }
        QCOMPARE(restart({fallback()}).size(), 1);
        QCOMPARE(answer(4)->text(), QStringLiteral("wait for spring or summer"));
        // Kept again where it belongs, once.
        keeper->waitForDisk();
        QCOMPARE(keeper->file(), usualCopy);
        QVERIFY(contents(usualCopy).contains("wait for spring or summer"));
        QCOMPARE(filesIn(fallback(), QStringLiteral("*.json")), QStringList());
        QCOMPARE(filesIn(folder(), QStringLiteral("*.json")).size(), 1);
    }

    void aDraftCutOffInItsOwnWrite_data()
    {
        QTest::addColumn<bool>("whole"); // whether the new file holds all of its draft
        QTest::newRow("whole, newer than the draft") << true;
        QTest::newRow("cut short") << false;
    }

    // Killed while the draft itself was being written, the program leaves a hidden new file beside
    // the draft: whole and newer, it is the draft; cut short, it goes, and the draft before it comes back.
    // Either way none is left to pile up.
    void aDraftCutOffInItsOwnWrite()
    {
        QFETCH(bool, whole);
        QVERIFY(QDir().mkpath(folder()));
        const auto draftCounted = [](const QStringList &answers, int count) {
            QJsonObject root = QJsonDocument::fromJson(mainDraft(answers)).object();
            root.insert(QStringLiteral("count"), count);
            return QJsonDocument(root).toJson();
        };
        QStringList newer = kAnswers;
        newer[4] = QStringLiteral("wait for summer");
        QVERIFY(testsupport::write(folder() + QStringLiteral("/draft-cut.json"), draftCounted(kAnswers, 4)));
        QByteArray unfinished = draftCounted(newer, 5);
        if (!whole)
            unfinished.chop(unfinished.size() / 2);
        QVERIFY(testsupport::write(folder() + QStringLiteral("/.draft-cut.json.0123.new"), unfinished));
        QCOMPARE(restart().size(), 1);
        QCOMPARE(answerTexts(), whole ? newer : kAnswers);
        QCOMPARE(filesIn(folder(), QStringLiteral(".*.new")), QStringList());
        QCOMPARE(filesIn(folder(), QStringLiteral("*.unreadable")), QStringList());
    }

    // A draft file that another user owns is never taken, even in the user's own folder.
    void anotherUsersDraftIsNeverTaken()
    {
        QVERIFY(QDir().mkpath(folder()));
        const QString planted = folder() + QStringLiteral("/draft-planted.json");
        QVERIFY(testsupport::write(planted, mainDraft(kAnswers)));
        QCOMPARE(::chown(QFile::encodeName(planted).constData(), 65534, 65534), 0);
        QCOMPARE(restart(), QStringList());
        QCOMPARE(answerTexts(), QStringList({"", "", "", "", ""}));
        QVERIFY(QFile::exists(planted));
    }

    void aBoxAtItsLimitComesBack_data()
    {
        QTest::addColumn<int>("over"); // characters beyond the box's limit, counted as the box counts
        QTest::newRow("at the limit, line breaks counted once") << 0;
        QTest::newRow("one beyond") << 1;
    }

    // The storyboard box holds up to its limit counting each line break once; a draft of such a box
    // comes back, and a draft over it sets that part aside alone, never the main window's with it.
    void aBoxAtItsLimitComesBack()
    {
        QFETCH(int, over);
        QString storyboard;
        const QString line = QString(99, QLatin1Char('s'));
        while (storyboard.size() < ui::kAreaLimit)
            storyboard += line + QStringLiteral("\r\n");
        storyboard.truncate(storyboard.lastIndexOf(QStringLiteral("\r\n")));
        // Made exactly as long as the limit, as the box counts: a line break is one.
        while (drafts::boxLength(storyboard) < ui::kAreaLimit + over)
            storyboard += QLatin1Char('t');
        while (drafts::boxLength(storyboard) > ui::kAreaLimit + over)
            storyboard.chop(1);
        QVERIFY(storyboard.size() > ui::kAreaLimit); // as written, with "\r\n", longer than the limit
        const QJsonObject storyboardStep{{"step", 46}, {"path", ideas()}, {"instructions", storyboard}};
        const QJsonObject sections{{"main", mainSection(kAnswers, ideas())}, {"workshop", storyboardStep}};
        QVERIFY(QDir().mkpath(folder()));
        QVERIFY(testsupport::write(folder() + QStringLiteral("/draft-limit.json"),
                                   QJsonDocument(QJsonObject{{"version", 1}, {"sections", sections}}).toJson()));
        const QStringList told = restart();
        QCOMPARE(answerTexts(), kAnswers);
        const QStringList setAside = filesIn(folder(), QStringLiteral("*.unreadable"));
        if (over) {
            QVERIFY(!workshop());
            QCOMPARE(setAside.size(), 1);
            const QByteArray kept = contents(folder() + QLatin1Char('/') + setAside.first());
            QVERIFY(kept.contains("\"workshop\"") && !kept.contains("\"main\""));
            QCOMPARE(told.size(), 2);
            QVERIFY2(told.join(QLatin1Char(' ')).contains(QLatin1String("cannot put back")),
                     qPrintable(told.join(' ')));
        } else {
            QCOMPARE(setAside, QStringList());
            QVERIFY(workshop());
            auto *box = get<QPlainTextEdit>(workshop(), "Text6");
            QCOMPARE(box->document()->characterCount() - 1, ui::kAreaLimit);
            QCOMPARE(ui::boxText(box), storyboard);
        }
    }

    // With no folder anywhere to keep a draft, an ending the user did not choose does not drop the
    // words: a signal leaves the window open with the close question, and the session is asked to wait.
    void nowhereToKeepTheWords()
    {
        QVERIFY(testsupport::write(folder(), "a file, not a folder"));
        QVERIFY(testsupport::write(fallback(), "a file, not a folder"));
        startProgram({fallback()});
        typeIntoTheMainWindow();
        keeper->writePending();
        keeper->waitForDisk();
        QVERIFY(get<ui::WarningBar>(main, "warningBar")->isVisible());
        for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
            auto question = Modal::answer(Modal::pressing(QStringLiteral("Cancel")));
            ::raise(signal);
            for (int i = 0; i < 10; ++i)
                QCoreApplication::processEvents();
            QVERIFY(session::isCloseQuestion(*question));
            QVERIFY2(main && main->isVisible(), "the window closed with words nowhere kept");
            QVERIFY(!keeper->ending());
        }
        QVERIFY(!recovery::sessionEnding(testsupport::context())); // the session manager is asked to cancel
        QVERIFY(!keeper->ending());
        QCOMPARE(answerTexts(), kAnswers);
        // Told to go after all, it goes.
        auto question = Modal::answer(Modal::pressing(QStringLiteral("Close")));
        ::raise(SIGTERM);
        for (int i = 0; i < 10 && main; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QVERIFY(question->shown);
        QVERIFY(!main);
    }

    // A link planted where the draft goes is replaced by the draft, never written through.
    void aLinkAtTheDraftIsReplaced()
    {
        QVERIFY(QDir().mkpath(folder()));
        ::chmod(QFile::encodeName(folder()).constData(), 0700);
        startProgram();
        const QString note = place->filePath(QStringLiteral("note.txt"));
        QVERIFY(testsupport::write(note, "the user's own note"));
        QVERIFY(QFile::setPermissions(note, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
        QVERIFY(QFile::link(note, keeper->file()));
        typeIntoTheMainWindow();
        keeper->writePending();
        keeper->waitForDisk();
        QCOMPARE(contents(note), QByteArray("the user's own note"));
        QCOMPARE(modeOf(note), 0644);
        QVERIFY(!QFileInfo(keeper->file()).isSymLink());
        QVERIFY(contents(keeper->file()).contains("paint it blue"));
    }

    void leftDrafts_data()
    {
        QTest::addColumn<QByteArray>("draft");
        QTest::addColumn<QString>("host"); // the host the lock names, or empty for no lock
        QTest::addColumn<QByteArray>("machine");
        QTest::addColumn<int>("hoursOld");
        QTest::addColumn<QString>("told"); // a part of what the start says
        QTest::addColumn<bool>("restored");

        const QStringList huge = {QString(ui::kLineLimit + 1, QLatin1Char('x')), "b", "c", "d", "e"};
        QTest::newRow("an answer longer than its box")
            << mainDraft(huge) << QString() << QByteArray() << 0 << "cannot put back" << false;
        QByteArray tooBig = mainDraft(kAnswers);
        tooBig.insert(1, QByteArray(drafts::kMaxBytes, ' '));
        QTest::newRow("a file larger than any draft")
            << tooBig << QString() << QByteArray() << 0 << "cannot put back" << false;
        const QJsonObject workshop{
            {"step", 46}, {"path", ""}, {"instructions", QString(ui::kAreaLimit + 1, QLatin1Char('y'))}};
        QTest::newRow("workshop instructions beyond the box's limit")
            << QJsonDocument(QJsonObject{{"version", 1}, {"sections", QJsonObject{{"workshop", workshop}}}}).toJson()
            << QString() << QByteArray() << 0 << "cannot put back" << false;
        QTest::newRow("locked by another computer, in use")
            << mainDraft(kAnswers) << "elsewhere.example" << QByteArray("0123456789abcdef0123456789abcdef") << 1
            << "another computer" << false;
        QTest::newRow("locked by another computer, a day untouched")
            << mainDraft(kAnswers) << "elsewhere.example" << QByteArray("0123456789abcdef0123456789abcdef") << 25
            << "back in their boxes" << true;
        QTest::newRow("locked by this machine under its old name")
            << mainDraft(kAnswers) << "old-name.example" << QSysInfo::machineUniqueId() << 0 << "back in their boxes"
            << true;
    }

    // What a start does with a draft it finds: a draft that no box could hold is set aside and the
    // user told where; one another computer may still be using is left and the user told where.
    void leftDrafts()
    {
        QFETCH(QByteArray, draft);
        QFETCH(QString, host);
        QFETCH(QByteArray, machine);
        QFETCH(int, hoursOld);
        QFETCH(QString, told);
        QFETCH(bool, restored);
        if (QByteArray(QTest::currentDataTag()).contains("old name") && machine.isEmpty())
            QSKIP("this machine has no machine id");
        QVERIFY(QDir().mkpath(folder()));
        const QString file = folder() + QStringLiteral("/draft-left.json");
        QVERIFY(testsupport::write(file, draft));
        if (!host.isEmpty()) {
            QVERIFY(testsupport::write(file + QStringLiteral(".lock"),
                                       "4242\nbrightmill\n" + host.toUtf8() + "\n" + machine + "\nboot\n"));
            QVERIFY(age(file + QStringLiteral(".lock"), hoursOld));
            QVERIFY(age(file, hoursOld));
        }
        QElapsedTimer clock;
        clock.start();
        const QStringList messages = restart();
        QVERIFY2(clock.elapsed() < 5000, "a large draft held the start up");
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(told), qPrintable(messages.first()));
        if (restored) {
            QCOMPARE(answerTexts(), kAnswers);
        } else {
            QCOMPARE(main->windowTitle(),
                     QStringLiteral("Brightmill 300+. Includes more than 300 creativity exercises."));
            if (host.isEmpty())
                QCOMPARE(contents(file + QStringLiteral(".unreadable")), draft);
            else
                QCOMPARE(contents(file), draft); // left where it is, for the computer that holds it
        }
    }

    void killedWhileTheRecordSyncs_data()
    {
        QTest::addColumn<Window>("window");
        QTest::addColumn<bool>("reached"); // whether the record reached the file before the kill
        QTest::newRow("main window, record whole in the file") << Window::Main << true;
        QTest::newRow("main window, record not in the file") << Window::Main << false;
        QTest::newRow("workshop, record whole in the file") << Window::Workshop << true;
    }

    // Killed while a record is on its way to the ideas file: the draft the kill leaves says what was
    // being appended, and the next start offers the words again only if they are not in the file,
    // so the next press never writes them twice.
    void killedWhileTheRecordSyncs()
    {
        QFETCH(Window, window);
        QFETCH(bool, reached);
        keepPathFromBefore();
        startProgram();
        if (window == Window::Main)
            typeIntoTheMainWindow();
        else
            typeIntoTheWorkshop();
        keeper->writePending();
        keeper->waitForDisk();
        const QString draft = keeper->file();

        // Another writer holds the file: the append waits, as it would on a slow sync; meanwhile the
        // draft on disk is what a kill would leave. However the press ends, the watcher is joined, the
        // file let go and the usual wait put back before anything is checked.
        QByteArray left;
        bool pressWarned = false;
        {
            const int held = ::open(QFile::encodeName(ideas()).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(held >= 0);
            const auto letGo = qScopeGuard([held] { ::close(held); });
            QCOMPARE(::flock(held, LOCK_EX), 0);
            testsupport::context().ideasLockWaitMs = 20000;
            const auto usualWait = qScopeGuard([] { testsupport::context().ideasLockWaitMs = ideasfile::kLockWaitMs; });
            std::thread watcher([&] {
                for (int i = 0; i < 1000 && !left.contains("\"record\""); ++i) {
                    QThread::msleep(10);
                    left = contents(draft);
                }
                ::flock(held, LOCK_UN);
            });
            const auto joined = qScopeGuard([&watcher] { watcher.join(); });
            if (window == Window::Main)
                pressMain();
            else
                pressWarned = pressWorkshop().shown;
        }
        QVERIFY(!pressWarned);
        QVERIFY2(left.contains("\"record\""), left.constData());
        const QByteArray recorded = contents(ideas());
        QCOMPARE(occurrences(recorded, kAnswers.at(2)), 1);

        vanish();
        if (!reached)
            QVERIFY(testsupport::write(ideas(), QByteArray())); // the kill came before the bytes landed
        // The kill left the draft as it was during the sync, not as the press went on to write it.
        QFile::remove(draft);
        QVERIFY(testsupport::write(folder() + QStringLiteral("/draft-killed.json"), left));
        const QStringList told = restart();
        QVERIFY2(told.size() == 1, qPrintable(told.join(QStringLiteral(" / "))));
        if (reached) {
            QVERIFY2(told.first().contains(QLatin1String("reached it whole")), qPrintable(told.first()));
            QCOMPARE(answerTexts(), QStringList({"", "", "", "", ""}));
            if (window == Window::Main) {
                QVERIFY(!workshop());
                QCOMPARE(filesIn(folder(), QStringLiteral("*.json")), QStringList());
            } else {
                // Back at the step after the one recorded, as the press left it, with nothing in its boxes.
                QVERIFY(workshop());
                QCOMPARE(qobject_cast<Form15 *>(workshop())->stepToPerform(), 3);
                QVERIFY(!contents(keeper->file()).contains("answers"));
            }
            QCOMPARE(contents(ideas()), recorded);
        } else {
            QVERIFY2(told.first().contains(QLatin1String("back in their boxes")), qPrintable(told.first()));
            QCOMPARE(answerTexts(), kAnswers);
            pressMain();
            QCOMPARE(occurrences(contents(ideas()), kAnswers.at(2)), 1);
        }
    }

    void aSessionThatGoesOnKeepsAsking_data()
    {
        QTest::addColumn<Window>("window");
        QTest::newRow("main window") << Window::Main;
        QTest::newRow("workshop") << Window::Workshop;
    }

    // A session checkpoint (or a logout another program cancels) asks for the draft as a logout does,
    // and the session goes on: a window closed from its title bar then asks as ever, before anything
    // was typed again, and Cancel keeps it with its words.
    void aSessionThatGoesOnKeepsAsking()
    {
        QFETCH(Window, window);
        startProgram();
        if (window == Window::Main)
            typeIntoTheMainWindow();
        else
            typeIntoTheWorkshop();
        QVERIFY(recovery::sessionEnding(testsupport::context()));
        QVERIFY(contents(keeper->file()).contains(kAnswers.at(2).toUtf8()));
        QVERIFY(!keeper->ending());
        QWidget *closing = window == Window::Main ? static_cast<QWidget *>(main) : workshop();
        QVERIFY(session::isCloseQuestion(session::closeAnswering(closing, QStringLiteral("Cancel"))));
        QVERIFY(closing->isVisible());
        if (window == Window::Main) {
            QCOMPARE(answerTexts(), kAnswers);
        } else {
            for (int i = 0; i < 5; ++i)
                QCOMPARE(workshopAnswer(i)->text(), kAnswers.at(i));
        }
    }

    void aWindowClosedDuringAnEndingKeepsItsWords_data()
    {
        QTest::addColumn<Window>("first"); // the window that closes, and is gone, first
        QTest::newRow("workshop first") << Window::Workshop;
        QTest::newRow("main window first") << Window::Main;
    }

    // While the program ends, a window that closes writes its words to the draft as it goes, and
    // neither window's going takes the other's words out of it: both come back at the next start.
    void aWindowClosedDuringAnEndingKeepsItsWords()
    {
        QFETCH(Window, first);
        keepPathFromBefore();
        startProgram();
        typeIntoTheWorkshop();
        get<QCheckBox>(main, "Check2")->click();
        pressMain();
        typeAnswers(kAnswers);
        QVERIFY(keeper->beginEnding());
        // Typed as the ending began, after the draft was written.
        auto *lastBox = first == Window::Main ? answer(4) : workshopAnswer(4);
        lastBox->setText(QStringLiteral("typed as it ended"));
        lastBox->setModified(true);

        auto question = Modal::answer(Modal::pressing(QStringLiteral("Close")));
        QPointer<QWidget> one = first == Window::Main ? static_cast<QWidget *>(main) : workshop();
        QPointer<QWidget> other = first == Window::Main ? workshop() : static_cast<QWidget *>(main);
        QVERIFY(one->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete one.data(); // gone, as the main window goes at the program's end
        QVERIFY(!one);
        keeper->saveNow(); // a write after the window went
        QVERIFY(other->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!question->shown);
        vanish();

        const QStringList told = restart();
        QCOMPARE(told.size(), 2);
        QVERIFY(workshop());
        QStringList expected = kAnswers;
        expected[4] = QStringLiteral("typed as it ended");
        QCOMPARE(answerTexts(), first == Window::Main ? expected : kAnswers);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(workshopAnswer(i)->text(), (first == Window::Workshop ? expected : kAnswers).at(i));
    }

    // A window's going takes only its own part out of the draft: one made since in its place (the
    // workshop closed and opened again) keeps providing.
    void aProviderGoesOnlyWithItsOwner()
    {
        drafts::Keeper keeper(folder());
        auto closed = std::make_unique<QObject>();
        QObject opened;
        keeper.provide(drafts::Section::Main, closed.get(), [] { return mainSection({"old", "", "", "", ""}); });
        keeper.provide(drafts::Section::Main, &opened, [] { return mainSection({"new", "", "", "", ""}); });
        closed.reset();
        QVERIFY(keeper.saveNow());
        QVERIFY(contents(keeper.file()).contains("\"new\""));
    }

    // A path typed into the path box, and nothing else, outlives a kill too.
    void aPathTypedAloneIsKept()
    {
        startProgram();
        auto *path = get<QLineEdit>(main, "Text7");
        path->setFocus();
        QTest::keyClicks(path, ideas());
        QVERIFY(keeper->pending());
        keeper->writePending();
        keeper->waitForDisk();
        vanish();
        QCOMPARE(restart(), QStringList()); // nothing to tell
        QCOMPARE(get<QLineEdit>(main, "Text7")->text(), ideas());
        QCOMPARE(main->windowTitle(), QStringLiteral("Brightmill 300+. Includes more than 300 creativity exercises."));
    }

    void draftsOfThisVersionKeepRestoring_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("main window") << "v1-main.json";
        QTest::newRow("a path alone") << "v1-path-only.json";
        QTest::newRow("both windows") << "v1-both.json";
        QTest::newRow("workshop, names") << "v1-workshop-names.json";
        QTest::newRow("workshop, storyboard") << "v1-workshop-storyboard.json";
    }

    // Drafts as this version writes them (tests/fixtures/drafts) are put back by every later one:
    // a draft left by an older build must never be set aside as unreadable after an update.
    void draftsOfThisVersionKeepRestoring()
    {
        QFETCH(QString, fixture);
        QFile kept(QStringLiteral(FIXTURES_DIR "/drafts/") + fixture);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QByteArray bytes = kept.readAll();
        bytes.replace("@IDEAS@", ideas().toUtf8());
        QVERIFY(QDir().mkpath(folder()));
        QVERIFY(testsupport::write(folder() + QStringLiteral("/draft-fixture.json"), bytes));

        const QStringList told = restart();
        QCOMPARE(filesIn(folder(), QStringLiteral("*.unreadable")), QStringList());
        QCOMPARE(get<QLineEdit>(main, "Text7")->text(), ideas());
        // Kept again at once as this run's own draft, in the very words and keys it was read in: what
        // this version writes, the next one reads.
        // (A workshop's path alone, now in the main window's box, is kept there too until the settings
        // hold it.)
        keeper->waitForDisk();
        const QJsonObject rewritten =
            QJsonDocument::fromJson(contents(keeper->file())).object().value(QLatin1String("sections")).toObject();
        const QJsonObject read = QJsonDocument::fromJson(bytes).object().value(QLatin1String("sections")).toObject();
        for (auto section = read.begin(); section != read.end(); ++section)
            QCOMPARE(rewritten.value(section.key()), section.value());
        if (fixture == QLatin1String("v1-path-only.json")) {
            QCOMPARE(told, QStringList());
            return;
        }
        if (fixture == QLatin1String("v1-main.json") || fixture == QLatin1String("v1-both.json")) {
            const int number = fixture == QLatin1String("v1-main.json") ? 7 : 200;
            QCOMPARE(main->windowTitle(), QStringLiteral("Step %1").arg(number));
            QCOMPARE(answerTexts(), kAnswers);
            QCOMPARE(get<QCheckBox>(main, "Check1")->isChecked(), number == 7);
            QCOMPARE(get<QCheckBox>(main, "Check2")->isChecked(), number == 200);
        }
        auto *kit = qobject_cast<Form15 *>(workshop());
        if (fixture == QLatin1String("v1-main.json")) {
            QCOMPARE(told.size(), 1);
            QVERIFY(!kit);
            return;
        }
        QVERIFY(kit);
        QCOMPARE(told.size(), fixture == QLatin1String("v1-both.json") ? 2 : 1);
        if (fixture == QLatin1String("v1-both.json")) {
            QCOMPARE(kit->stepToPerform(), 2);
            QCOMPARE(ui::boxText(get<QPlainTextEdit>(kit, "Text6")),
                     QStringLiteral("My own notes on the picture stories."));
            QCOMPARE(workshopAnswer(4)->text(), QStringLiteral("a pilot lands in fog"));
        } else if (fixture == QLatin1String("v1-workshop-names.json")) {
            QCOMPARE(kit->stepToPerform(), 4);
            const QStringList names = {"Ada", "Bertram", "Chloe", "Dev", "Eloise"};
            for (int i = 0; i < 5; ++i)
                QCOMPARE(get<QLineEdit>(kit, qPrintable(QStringLiteral("Text%1").arg(i + 1)))->text(), names.at(i));
        } else {
            QCOMPARE(kit->stepToPerform(), 46);
            QCOMPARE(ui::boxText(get<QPlainTextEdit>(kit, "Text6")),
                     QStringLiteral("Scene 1: the harbour at dawn.\r\nScene 2: the storm."));
        }
        // Recorded by the next press, as if the program had never ended.
        QVERIFY(!pressWorkshop().shown);
        QVERIFY(contents(ideas()).size() > 0);
    }

    // A draft written at once always wins over an older one still on its way to the disk, whichever
    // reaches the writing first.
    void anOlderWriteNeverLandsOverANewer()
    {
        QObject owner;
        drafts::Keeper keeper(folder());
        QString words;
        keeper.provide(drafts::Section::Main, &owner, [&words] { return mainSection({words, "b", "c", "d", "e"}); });
        for (int round = 0; round < 200; ++round) {
            words = QStringLiteral("older %1").arg(round);
            keeper.changed();
            keeper.writePending(); // on the writing thread, on its way
            words = QStringLiteral("newer %1").arg(round);
            QVERIFY(keeper.saveNow()); // at once, on this thread
            keeper.waitForDisk();
            const QByteArray onDisk = contents(keeper.file());
            QVERIFY2(onDisk.contains(words.toUtf8()), onDisk.constData());
        }
    }

    // Two instances, each with its own draft: neither takes the other's while it runs; killed
    // together, both come back, one at each of the next two starts.
    void twoInstances()
    {
        const auto provideWords = [](drafts::Keeper &instance, QObject *owner, const QString &words) {
            instance.provide(drafts::Section::Main, owner, [words] {
                return mainSection({words, "b", "c", "d", "e"});
            });
            instance.saveNow();
        };
        QObject owner;
        auto first = std::make_unique<drafts::Keeper>(folder());
        auto second = std::make_unique<drafts::Keeper>(folder());
        provideWords(*first, &owner, QStringLiteral("first's"));
        provideWords(*second, &owner, QStringLiteral("second's"));
        QCOMPARE(filesIn(folder(), QStringLiteral("*.json")).size(), 2);

        const auto readable = [](const QJsonObject &sections) {
            return drafts::MainDraft::fromJson(sections.value(QLatin1String("main")).toObject(),
                                               [](int number) { return catalogue::lookup(number) != nullptr; })
                       ? sections
                       : QJsonObject();
        };
        // While both run, a third start finds nothing of theirs to take.
        drafts::Keeper third(folder());
        QCOMPARE(third.adopt(readable), QJsonObject());

        first.reset();
        second.reset();
        const auto wordsIn = [](const QJsonObject &sections) {
            return sections.value(QLatin1String("main"))
                .toObject()
                .value(QLatin1String("answers"))
                .toArray()
                .at(0)
                .toString();
        };
        drafts::Keeper nextStart(folder());
        drafts::Keeper startAfter(folder());
        const QString one = wordsIn(nextStart.adopt(readable));
        const QString other = wordsIn(startAfter.adopt(readable));
        QCOMPARE(QSet<QString>({one, other}), QSet<QString>({"first's", "second's"}));
        drafts::Keeper yetAnother(folder());
        QCOMPARE(yetAnother.adopt(readable), QJsonObject());
    }

    // A press that records leaves nothing to keep, which says nothing of the folder: the warning stands
    // until the folder takes a draft again, and does not come and go with every exercise.
    void aPressLeavesTheWarningStanding()
    {
        QVERIFY(testsupport::write(folder(), "a file, not a folder"));
        startProgram();
        typeIntoTheMainWindow();
        keeper->writePending();
        keeper->waitForDisk();
        auto *bar = get<ui::WarningBar>(main, "warningBar");
        QVERIFY(bar->isVisible());
        const QString warned = bar->text();
        pressMain();
        keeper->waitForDisk();
        QCoreApplication::processEvents();
        QVERIFY2(bar->isVisible(), "the warning went while the folder still refuses");
        QTest::keyClicks(answer(0), QStringLiteral("next"));
        keeper->writePending();
        keeper->waitForDisk();
        QCoreApplication::processEvents();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->text(), warned);
    }

    // A draft that cannot be written says so once, not at every keystroke, and typing goes on.
    void unwritableFolderWarnsOnce()
    {
        QFile blocker(folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        startProgram();
        typeIntoTheMainWindow();

        keeper->writePending();
        keeper->waitForDisk();
        auto *bar = get<ui::WarningBar>(main, "warningBar");
        const QString first = bar->text();
        QVERIFY2(first.contains(folder()), qPrintable(first));
        QVERIFY2(first.contains(QLatin1String("Not a directory")), qPrintable(first)); // the system's
        // Escape in the window closes it too.
        QTest::keyClick(answer(0), Qt::Key_Escape);
        QVERIFY(!bar->isVisible());

        QTest::keyClicks(answer(0), QStringLiteral(" more"));
        keeper->writePending();
        keeper->waitForDisk();
        QCoreApplication::processEvents();
        QVERIFY2(!bar->isVisible(), "the same warning came again");
        QCOMPARE(answer(0)->text(), kAnswers.at(0) + QStringLiteral(" more"));

        // Once the folder can be made, the draft is written again.
        QVERIFY(QFile::remove(folder()));
        QTest::keyClicks(answer(1), QStringLiteral("!"));
        keeper->writePending();
        keeper->waitForDisk();
        QVERIFY(QFile::exists(keeper->file()));
    }
};

QTEST_MAIN(TestDrafts)
#include "test_drafts.moc"
