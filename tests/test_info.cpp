// The exercise timer, the Read Me window and the Info menu, driven through the main window.

#include "app/form1.h"
#include "core/settingsstore.h"
#include "ui/layout.h"
#include "info/readme.h"
#include "modal.h"
#include "session.h"
#include "testsupport/enginecases.h"
#include "testsupport/windows.h"

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

namespace {

const QString kNever = QStringLiteral("<cancel>"); // the prompt is cancelled

QString storedLength()
{
    return testsupport::context().settings.get(QStringLiteral("brightmill"), QStringLiteral("brightmill"),
                                               QStringLiteral("Timer"));
}

// Where the Read Me window's text differs from the golden file of the Read Me, word for word and
// line end for line end; empty when it shows the text whole.
QString readMeDifference(const QPlainTextEdit *box)
{
    return testsupport::differenceFromGolden(ui::boxText(box).toUtf8(), QStringLiteral("readme.txt"));
}

} // namespace

class TestInfo : public QObject, testsupport::Controls
{
    Q_OBJECT

    QTemporaryDir dir;
    QPointer<Form1> window;

    QWidget *inView() const override { return window; }

    QTimer *timer() const { return get<QTimer>("Timer1"); }
    QString counter() const { return window->minutesCounted(); }

    // Clicks "Set Timer" and answers its prompt with the typed text, or cancels it.
    ModalSeen setTimer(const QString &typed)
    {
        QString label;
        auto seen = Modal::answer([&](QDialog *dialog) {
            auto *prompt = qobject_cast<QInputDialog *>(dialog);
            if (!prompt)
                return;
            label = prompt->labelText();
            if (typed == kNever) {
                dialog->reject();
                return;
            }
            prompt->setTextValue(typed);
            dialog->accept();
        });
        QTest::mouseClick(get<QCheckBox>("Check3"), Qt::LeftButton);
        ModalSeen result = *seen;
        result.text = label;
        return result;
    }

    ModalSeen cancelTimer()
    {
        auto seen = Modal::answer();
        QTest::mouseClick(get<QCheckBox>("Check9"), Qt::LeftButton);
        return *seen;
    }

    // One minute passes; returns the message it showed, if any.
    ModalSeen tick()
    {
        auto seen = Modal::answer();
        window->tick();
        return *seen;
    }

    // Ticks until "Time up!" or the limit; returns the tick that showed it, or 0.
    int ticksUntilTimeUp(int limit)
    {
        for (int t = 1; t <= limit; ++t) {
            const ModalSeen seen = tick();
            if (seen.shown) {
                if (seen.text != QLatin1String("Time up!") || seen.icon != QMessageBox::Information ||
                    seen.title != QLatin1String("Brightmill"))
                    return -1;
                return t;
            }
        }
        return 0;
    }

private Q_SLOTS:
    void initTestCase() { session::start(dir); }

    void init() { window = session::openMainWindow(); }

    void cleanup()
    {
        if (QWidget *readMe = testsupport::registry().find(windows::Id::Form2))
            readMe->close();
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The timer as the window runs it: the prompt, the store, the ticks and "Time up!", for every case
    // of the engine's table (the window must hand the length over as typed), and the prompt cancelled.
    void timeUp_data()
    {
        enginecases::addTimerRows();
        QTest::newRow("prompt cancelled") << 0 << kNever << 0;
    }

    void timeUp()
    {
        QFETCH(int, counted);
        QFETCH(QString, typed);
        QFETCH(int, upAt);

        if (counted > 0) {
            // A first timer runs for a while and is cancelled; its count goes on with the next.
            setTimer(QStringLiteral("100"));
            for (int i = 0; i < counted; ++i)
                QVERIFY(!tick().shown);
            QVERIFY(cancelTimer().shown);
            QCOMPARE(counter(), QString::number(counted));
            QVERIFY(get<QCheckBox>("Check3")->isChecked());
            QTest::mouseClick(get<QCheckBox>("Check3"), Qt::LeftButton); // only removes the tick
            QVERIFY(!timer()->isActive());
        }

        const ModalSeen prompt = setTimer(typed);
        QVERIFY(prompt.shown);
        QCOMPARE(prompt.title, QStringLiteral("Brightmill"));
        QCOMPARE(prompt.text, QStringLiteral("How many minutes would you like to set the timer for?"));
        QCOMPARE(storedLength(), typed == kNever ? QString() : typed);
        QVERIFY(timer()->isActive());
        QCOMPARE(timer()->interval(), 60000);

        const int at = ticksUntilTimeUp(enginecases::kTicksWatched);
        QCOMPARE(at, upAt);
        if (upAt) {
            QVERIFY(!timer()->isActive());
            QVERIFY(!get<QCheckBox>("Check3")->isChecked());
            QCOMPARE(storedLength(), QString());
            QCOMPARE(counter(), QStringLiteral("0"));
        } else {
            QVERIFY(timer()->isActive());
            QCOMPARE(counter(), QString::number(counted + enginecases::kTicksWatched));
        }
    }

    void timeUpWaitsForAPause_data()
    {
        QTest::addColumn<session::Race>("race");
        QTest::newRow("keys before it is due") << session::Race::Before;
        QTest::newRow("keys go on after it comes") << session::Race::During;
        QTest::newRow("after a pause") << session::Race::After;
    }

    // "Time up!" comes while the user may be typing an answer. The timer stops at once, but the
    // message waits for a pause in the keys (or, if the typing never pauses, for its limit); a key
    // that races it (the typing goes on, or starts again as it comes) goes on to the answers, and
    // only after a pause does Return close it.
    void timeUpWaitsForAPause()
    {
        QFETCH(session::Race, race);
        session::KeyClock clock;
        QVERIFY(setTimer(QStringLiteral("1")).shown);
        // The user is back in the window after the prompt, typing an answer.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *answer = get<QLineEdit>("Text2");
        answer->setFocus();
        QString typed = QStringLiteral("half a wor");
        clock.type(answer, typed);
        if (race == session::Race::After)
            clock.pass(ui::kTypingPauseMs);

        auto raced = std::make_shared<Modal::Raced>();
        QString racing; // what the user types after the message has come
        auto seen = Modal::answer(Modal::typedOn(
            [&](QWindow *keys) {
                // Typing that goes on, or that starts again as the message comes, too soon to have seen it.
                if (race != session::Race::Before) {
                    racing = race == session::Race::During ? QStringLiteral("d and on\tthe next") : QStringLiteral("d");
                    clock.type(keys, racing);
                }
                clock.pass(race == session::Race::Before ? ui::kUnseenMs : ui::kTypingPauseMs);
            },
            raced));
        window->tick();
        // Whatever the message does, the timer's own work is done at the tick.
        QVERIFY(!timer()->isActive());
        QVERIFY(!get<QCheckBox>("Check3")->isChecked());
        QCOMPARE(storedLength(), QString());
        QCOMPARE(counter(), QStringLiteral("0"));
        if (race != session::Race::After) {
            QVERIFY2(!seen->shown, "the message came while the user was typing");
            QVERIFY(testsupport::context().unasked.waiting());
            if (race == session::Race::Before) {
                clock.type(answer, QStringLiteral("d"));
                typed += QStringLiteral("d");
                testsupport::context().unasked.check();
                QVERIFY(!seen->shown);
                clock.pass(ui::kTypingPauseMs);
            } else {
                // Typing that never pauses holds it back no longer than its limit.
                const QString more = QStringLiteral(" and on").repeated(ui::kLongestWaitMs / 700 + 1);
                clock.type(answer, more);
                typed += more;
            }
            testsupport::context().unasked.check();
        }
        QVERIFY(seen->shown);
        QCOMPARE(seen->text, QStringLiteral("Time up!"));
        QCOMPARE(seen->icon, QMessageBox::Information);
        QCOMPARE(seen->title, QStringLiteral("Brightmill"));
        QCOMPARE(seen->buttons, QStringList{QStringLiteral("OK")});
        QVERIFY2(raced->stayed, "a key meant for the answers closed the message");
        QVERIFY2(raced->returned, "Return after the pause did not close the message");
        QVERIFY(!testsupport::context().unasked.waiting());
        // Every key landed where it was typed: a Tab among them moved on to the next answer.
        const QStringList parts = (typed + racing).split(QLatin1Char('\t'));
        QCOMPARE(answer->text(), parts.first());
        QCOMPARE(get<QLineEdit>("Text3")->text(), parts.size() > 1 ? parts.last() : QString());
    }

    // The settings cannot store the length (a folder stands where their file should be): the timer
    // ends all the same, and the user is told once, not at every timer.
    void timerEndsWhenTheSettingsCannotStoreIt()
    {
        const QString store =
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brightmill")).fileName();
        QFile::remove(store);
        const auto storeBack = qScopeGuard([store] { QDir(store).removeRecursively(); });
        QVERIFY(QDir().mkpath(store)); // a folder where the settings file should be
        const auto setTimerExpectingWarning = [this](const QString &minutes) {
            std::shared_ptr<ModalSeen> warning;
            auto prompt = Modal::answer([&](QDialog *dialog) {
                if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
                    input->setTextValue(minutes);
                    warning = Modal::answer(); // whatever comes after the prompt
                    dialog->accept();
                }
            });
            QTest::mouseClick(get<QCheckBox>("Check3"), Qt::LeftButton);
            return warning ? *warning : ModalSeen();
        };
        const ModalSeen first = setTimerExpectingWarning(QStringLiteral("2"));
        const int firstEnd = ticksUntilTimeUp(5);
        const ModalSeen second = setTimerExpectingWarning(QStringLiteral("1"));
        const int secondEnd = ticksUntilTimeUp(5);

        QVERIFY(first.shown);
        QCOMPARE(first.icon, QMessageBox::Warning);
        QVERIFY2(first.text.contains(store), qPrintable(first.text));
        QCOMPARE(firstEnd, 2);
        QVERIFY(!second.shown);
        QCOMPARE(secondEnd, 1);
    }

    void untickingSetTimerChangesNothing()
    {
        setTimer(QStringLiteral("10"));
        for (int i = 0; i < 4; ++i)
            tick();
        QTest::mouseClick(get<QCheckBox>("Check3"), Qt::LeftButton);
        QVERIFY(!get<QCheckBox>("Check3")->isChecked());
        QVERIFY(timer()->isActive());
        QCOMPARE(ticksUntilTimeUp(20), 6); // minute 10 in all
    }

    void settingAgainWhileRunningReplacesTheLength()
    {
        setTimer(QStringLiteral("10"));
        tick();
        tick();
        QTest::mouseClick(get<QCheckBox>("Check3"), Qt::LeftButton); // untick
        setTimer(QStringLiteral("3"));
        QCOMPARE(storedLength(), QStringLiteral("3"));
        QCOMPARE(counter(), QStringLiteral("2"));
        QCOMPARE(ticksUntilTimeUp(20), 1);
    }

    void twoCyclesInOneRun()
    {
        setTimer(QStringLiteral("1"));
        QCOMPARE(ticksUntilTimeUp(5), 1);
        setTimer(QStringLiteral("1"));
        QCOMPARE(ticksUntilTimeUp(5), 1);
    }

    void cancellingTheTimer()
    {
        const ModalSeen idle = cancelTimer();
        QVERIFY(idle.shown);
        QCOMPARE(idle.text, QStringLiteral("Timer disabled"));
        QCOMPARE(idle.icon, QMessageBox::Information);
        QCOMPARE(idle.title, QStringLiteral("Brightmill"));
        QVERIFY(!get<QCheckBox>("Check9")->isChecked());

        setTimer(QStringLiteral("8"));
        tick();
        QVERIFY(cancelTimer().shown);
        QVERIFY(!timer()->isActive());
        QVERIFY(!get<QCheckBox>("Check9")->isChecked());
        QVERIFY(get<QCheckBox>("Check3")->isChecked());
        QCOMPARE(counter(), QStringLiteral("1"));
        QCOMPARE(storedLength(), QStringLiteral("8"));
    }

    void counterCountsPastEveryWidth()
    {
        setTimer(QStringLiteral("never"));
        for (int i = 0; i < 1000; ++i)
            window->tick();
        QCOMPARE(counter(), QStringLiteral("1000"));
    }

    void suggestions()
    {
        auto seen = Modal::answer();
        get<QAction>("Help1")->trigger();
        QVERIFY(seen->shown);
        QCOMPARE(seen->text, QStringLiteral("Please send suggestions, issues etc... to ideas@brightmill.example"));
        QCOMPARE(seen->icon, QMessageBox::Information);
        QCOMPARE(seen->title, QStringLiteral("Brightmill"));
    }

    void readMe()
    {
        QTest::mouseClick(get<QPushButton>("Command5"), Qt::LeftButton);
        QWidget *readMe = testsupport::registry().find(windows::Id::Form2);
        QVERIFY(readMe);
        QCOMPARE(readMe->windowTitle(), QStringLiteral("Read Me"));
        QCOMPARE(readMe->size(), QSize(490, 355));
        QCOMPARE(readMe->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Spend a few minutes reading this."));
        auto *text = readMe->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        QCOMPARE(text->geometry(), QRect(8, 32, 473, 313));
        QVERIFY(!text->isReadOnly());
        const QString shown = readMeDifference(text);
        QVERIFY2(shown.isEmpty(), qPrintable(shown));
        QCOMPARE(text->textCursor().position(), 0);

        // An edit survives "Read Me" while the window is open.
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("my note "));
        QTest::mouseClick(get<QPushButton>("Command5"), Qt::LeftButton);
        QCOMPARE(testsupport::registry().find(windows::Id::Form2), readMe);
        QVERIFY(text->toPlainText().startsWith(QStringLiteral("my note ")));

        // Any press of the main button closes it, a refused one too; it then opens afresh.
        auto refused = Modal::answer();
        QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(refused->shown);
        QVERIFY(!testsupport::registry().find(windows::Id::Form2));
        QTest::mouseClick(get<QPushButton>("Command5"), Qt::LeftButton);
        auto *fresh =
            testsupport::registry().find(windows::Id::Form2)->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        const QString reopened = readMeDifference(fresh);
        QVERIFY2(reopened.isEmpty(), qPrintable(reopened));
    }
};

QTEST_MAIN(TestInfo)
#include "test_info.moc"
