// Drafts: the words typed and not yet recorded outlive the program's endings and come back at the
// next start, in the boxes they were typed into; words recorded or let go never come back.

#include "app/form1.h"
#include "app/recovery.h"
#include "core/drafts.h"
#include "core/endings.h"
#include "modal.h"
#include "session.h"
#include "stimuli/windowids.h"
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
#include <QTest>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using session::contents;

const QStringList kAnswers = {"a bridge of rope", "ask the neighbours", "paint it blue", "sell tickets",
                              "wait for spring"};

// How the program was ended before the next start.
enum class Ending { Term, Hangup, Interrupt, SessionEnd, Kill };

// Which window held the words.
enum class Window { Main, Workshop };

int modeOf(const QString &path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

QStringList filesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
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
    // The ideas file, chosen before this run: it exists, so no press asks about making it.
    QString ideas() const { return session::chosenBefore(place->filePath(QStringLiteral("ideas.txt"))); }

    QLineEdit *answer(int i) const { return get<QLineEdit>(main, qPrintable(QStringLiteral("Text%1").arg(i + 2))); }
    static QWidget *workshop() { return windows::find(windows::Id::Form15); }
    static QLineEdit *workshopAnswer(int i)
    {
        return get<QLineEdit>(workshop(), qPrintable(QStringLiteral("Text%1").arg(i + 7)));
    }

    // A start of the program: a keeper of drafts, then the main window with the path kept from before.
    void startProgram()
    {
        keeper = std::make_unique<drafts::Keeper>(folder());
        main = new Form1;
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

    // What the next start tells the user as it puts the words back.
    QStringList restart()
    {
        startProgram();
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
        keeper.reset();
        deleteEveryWindow();
        QVERIFY(!main);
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

    void endProgram(Ending ending)
    {
        switch (ending) {
        case Ending::Term:
        case Ending::Hangup:
        case Ending::Interrupt: {
            const int signal = ending == Ending::Term ? SIGTERM : ending == Ending::Hangup ? SIGHUP : SIGINT;
            // No question may come: an unanswered one would be answered with Close and seen here.
            auto question = Modal::answer(Modal::pressing(QStringLiteral("Close")));
            ::raise(signal);
            for (int i = 0; i < 10 && main; ++i) {
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            QVERIFY2(!main, "the main window is still open after the signal");
            QVERIFY(!workshop());
            QVERIFY(!question->shown);
            vanish();
            return;
        }
        case Ending::SessionEnd:
            recovery::sessionEnding();
            vanish(); // the session manager ends the program once it has its answer
            return;
        case Ending::Kill:
            // Typing has stopped; the draft's two seconds have passed.
            QVERIFY(keeper->pending());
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
        endings::catchEndingSignals(qApp, [](int) { recovery::endNow(); });
    }

    void init()
    {
        place = std::make_unique<QTemporaryDir>();
        settingsstore::remove(QStringLiteral("brightmill"), QStringLiteral("brightmill"), QStringLiteral("text7"));
    }

    void cleanup()
    {
        auto question = Modal::answer(Modal::pressing(QStringLiteral("Close")));
        QApplication::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        keeper.reset();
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
        endProgram(ending);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QFileInfo(ideas()).size(), 0); // nothing was recorded on the way out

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
            QVERIFY(!pressWorkshop().shown);
            const QByteArray recorded = contents(ideas());
            for (const QString &text : kAnswers)
                QVERIFY2(recorded.contains(text.toUtf8()), recorded.constData());
        }
        // Put back, the words are this run's draft until they are recorded.
        QVERIFY(!QFile::exists(keeper->file()));
    }

    void nothingComesBack_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("recorded by a press") << "recorded";
        QTest::newRow("let go at the close question") << "closed";
        QTest::newRow("emptied by hand") << "emptied";
        QTest::newRow("typed before Start") << "before start";
        QTest::newRow("workshop step recorded") << "workshop recorded";
        QTest::newRow("workshop let go") << "workshop closed";
        QTest::newRow("workshop introduction") << "introduction";
    }

    // Words the user recorded or chose to throw away never come back; nor does text no press records.
    void nothingComesBack()
    {
        QFETCH(QString, what);
        startProgram();
        if (what == QLatin1String("before start")) {
            QTest::keyClicks(answer(0), QStringLiteral("early"));
            // The first press empties the boxes: the close question does not ask about them.
            QVERIFY(!session::closeAnswering(main, QStringLiteral("Cancel")).shown);
        } else if (what.startsWith(QLatin1String("workshop")) || what == QLatin1String("introduction")) {
            get<QLineEdit>(main, "Text7")->setText(ideas());
            main->findChild<QAction *>(QStringLiteral("CreativeWriting"))->trigger();
            if (what == QLatin1String("introduction")) {
                auto *intro = get<QPlainTextEdit>(workshop(), "Text6");
                intro->setFocus();
                QTest::keyClicks(intro, QStringLiteral("notes on the introduction"));
                QVERIFY(!session::closeAnswering(workshop(), QStringLiteral("Cancel")).shown);
            } else {
                typeIntoTheWorkshop();
                if (what == QLatin1String("workshop recorded"))
                    pressWorkshop();
                else
                    QVERIFY(session::isCloseQuestion(session::closeAnswering(workshop(), QStringLiteral("Close"))));
            }
        } else {
            typeIntoTheMainWindow();
            if (what == QLatin1String("recorded")) {
                pressMain();
            } else if (what == QLatin1String("closed")) {
                QVERIFY(session::isCloseQuestion(session::closeAnswering(main, QStringLiteral("Close"))));
            } else {
                for (int i = 0; i < 5; ++i) {
                    answer(i)->selectAll();
                    QTest::keyClick(answer(i), Qt::Key_Backspace);
                }
            }
        }
        if (keeper->pending())
            keeper->writePending();
        keeper->waitForDisk();
        QCOMPARE(filesIn(folder(), QStringLiteral("*.json")), QStringList());
        vanish();
        QCOMPARE(restart(), QStringList());
        QCOMPARE(main->windowTitle(), QStringLiteral("Brightmill 300+. Includes more than 300 creativity exercises."));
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

        QCOMPARE(restart(), QStringList());
        QCOMPARE(main->windowTitle(), QStringLiteral("Brightmill 300+. Includes more than 300 creativity exercises."));
        QCOMPARE(filesIn(folder(), QStringLiteral("*.json")), QStringList());
        QCOMPARE(contents(folder() + QStringLiteral("/draft-left.json.unreadable")), bytes);
    }

    // Two instances, each with its own draft: neither takes the other's while it runs; killed
    // together, both come back, one at each of the next two starts.
    void twoInstances()
    {
        const auto provideWords = [](drafts::Keeper &instance, QObject *owner, const QString &words) {
            instance.provide(QStringLiteral("main"), owner, [words] {
                return QJsonObject{{"started", true},
                                   {"exercise", 5},
                                   {"problemOnly", false},
                                   {"solutionOnly", false},
                                   {"answers", QJsonArray{words, "b", "c", "d", "e"}},
                                   {"path", ""}};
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
            return Form1::draftIsReadable(sections.value(QLatin1String("main")).toObject());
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

    // A draft that cannot be written says so once, not at every keystroke, and typing goes on.
    void unwritableFolderWarnsOnce()
    {
        QFile blocker(folder());
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        startProgram();
        typeIntoTheMainWindow();

        auto first = Modal::answer();
        keeper->writePending();
        keeper->waitForDisk();
        QVERIFY(first->shown);
        QCOMPARE(first->icon, QMessageBox::Warning);
        QVERIFY2(first->text.contains(folder()), qPrintable(first->text));
        QVERIFY2(first->text.contains(QLatin1String("Not a directory")), qPrintable(first->text)); // the system's

        auto second = Modal::answer();
        QTest::keyClicks(answer(0), QStringLiteral(" more"));
        keeper->writePending();
        keeper->waitForDisk();
        QCoreApplication::processEvents();
        QVERIFY(!second->shown);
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
