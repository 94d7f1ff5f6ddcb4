// The creative-writing workshop, driven as a writer would: its entry points, its
// layouts, and a whole run of the script compared byte for byte with a golden file.

#include "app/form1.h"
#include "core/settingsstore.h"
#include "ui/contrast.h"
#include "ui/layout.h"
#include "modal.h"
#include "session.h"
#include "stimuli/stimuli.h"
#include "testsupport/enginecases.h"
#include "testsupport/prompts.h"
#include "testsupport/testsupport.h"
#include "testsupport/windows.h"
#include "workshop/form15.h"
#include "workshop/script.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>

namespace {

using session::contents;

const QString kDashes = QStringLiteral("--------------------");

} // namespace

class TestWorkshop : public QObject, testsupport::Controls
{
    Q_OBJECT

    QTemporaryDir dir;
    QPointer<Form1> main;

    QWidget *workshop() const { return testsupport::registry().find(windows::Id::Form15); }

    QWidget *inView() const override { return workshop(); }

    QLineEdit *answer(int i) const { return get<QLineEdit>(qPrintable(QStringLiteral("Text%1").arg(i + 7))); }
    QLineEdit *name(int i) const { return get<QLineEdit>(qPrintable(QStringLiteral("Text%1").arg(i + 1))); }
    QString counter() const { return QString::number(qobject_cast<Form15 *>(workshop())->stepToPerform()); }

    // Presses the workshop button; returns the message box it showed, if any.
    ModalSeen press()
    {
        auto seen = Modal::answer();
        QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton);
        return *seen;
    }

    void openWorkshop()
    {
        main->findChild<QAction *>(QStringLiteral("CreativeWriting"))->trigger();
        QVERIFY(workshop());
    }

    // Which of the workshop's switchable controls are on show.
    QString shown() const
    {
        QStringList names;
        for (const char *control : {"Text6", "Label1", "Label2", "Text1", "Text2", "Text3", "Text4", "Text5", "Text7",
                                    "Text8", "Text9", "Text10", "Text11"}) {
            if (!get<QWidget>(control)->isHidden())
                names << QLatin1String(control);
        }
        return names.join(QLatin1Char(' '));
    }

    // An ideas file chosen before: it exists (or something else stands there), so no press asks about
    // making it.
    void setPath(const QString &path)
    {
        main->findChild<QLineEdit *>(QStringLiteral("Text7"))->setText(session::chosenBefore(path));
    }

private Q_SLOTS:
    void initTestCase() { session::start(dir); }

    void init()
    {
        main = session::openMainWindow();
        openWorkshop();
    }

    void cleanup()
    {
        auto question = Modal::answer(Modal::pressing(QStringLiteral("Close")));
        for (windows::Id id : {windows::Id::Form15, stimuli::windowOf(stimuli::Id::People)})
            if (QWidget *window = testsupport::registry().find(id))
                window->close();
        if (main)
            main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void opensAtTheIntroduction()
    {
        QWidget *window = workshop();
        QCOMPARE(window->windowTitle(), QStringLiteral("Creative Writing"));
        QCOMPARE(window->size(), QSize(570, 302));
        QCOMPARE(counter(), QStringLiteral("1"));
        QCOMPARE(get<QPushButton>("Command1")->text(), QStringLiteral("Start"));
        QCOMPARE(get<QLabel>("Label3")->text(), QString());
        QCOMPARE(shown(), QStringLiteral("Text6"));
        QCOMPARE(get<QWidget>("Text6")->geometry(), QRect(8, 8, 553, 249));
        QVERIFY(!get<QWidget>("Line1")->isHidden());
        QVERIFY(!get<QWidget>("Check10")->isHidden());

        const QString intro = ui::boxText(get<QPlainTextEdit>("Text6"));
        QVERIFY(intro.endsWith(QStringLiteral(
            "The Brightmill Team\r\nhttps://www.brightmill.example\r\nideas@brightmill.example\r\n\r\n\r\n\r\n")));
        const QStringList paragraphs = intro.split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphs.at(2).left(2), QStringLiteral("a)"));
        QCOMPARE(paragraphs.at(8).left(2), QStringLiteral("f)"));
        for (int i = 13; i < 25; ++i)
            QVERIFY2(paragraphs.at(i).startsWith(QStringLiteral("...")), qPrintable(paragraphs.at(i)));
        QVERIFY(!intro.contains(QLatin1String("%1")));
        QVERIFY(paragraphs.at(11).contains(QLatin1String("https://www.brightmill.example")));
    }

    void hiddenEntryPoints()
    {
        workshop()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *check = main->findChild<QCheckBox *>(QStringLiteral("Check15"));
        QVERIFY(check->isHidden());
        check->click();
        QVERIFY(workshop());
        QVERIFY(!check->isChecked());

        // A second opening brings the same window forward, its state unchanged.
        setPath(dir.filePath(QStringLiteral("entry.txt")));
        press();
        QWidget *window = workshop();
        openWorkshop();
        QCOMPARE(workshop(), window);
        QCOMPARE(counter(), QStringLiteral("2"));

        check->setChecked(true);
        window->close();
        QVERIFY(!check->isChecked());
    }

    void pressWithoutAPathChangesNothing()
    {
        const ModalSeen seen = press();
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("Please choose a file where you would like to store ideas (use the text "
                                           "box on the main screen)."));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.title, QStringLiteral("Brightmill"));
        QCOMPARE(counter(), QStringLiteral("1"));
        QCOMPARE(shown(), QStringLiteral("Text6"));
        QCOMPARE(get<QPushButton>("Command1")->text(), QStringLiteral("Start"));

        // Once a path is there, the press performs the step that was due.
        setPath(dir.filePath(QStringLiteral("late.txt")));
        QVERIFY(press().shown); // the step-1 message
        QCOMPARE(counter(), QStringLiteral("2"));
        QCOMPARE(get<QLabel>("Label3")->text(), QStringLiteral("Step 1"));
    }

    void peopleBox()
    {
        auto *people = get<QCheckBox>("Check10");
        QTest::mouseClick(people, Qt::LeftButton);
        QWidget *gallery = testsupport::shownWindow(stimuli::Id::People);
        QVERIFY(gallery);
        QTest::mouseClick(people, Qt::LeftButton);
        QVERIFY(!people->isChecked());
        QCOMPARE(testsupport::shownWindow(stimuli::Id::People), gallery);
        QTest::mouseClick(people, Qt::LeftButton);
        gallery->close();
        QVERIFY(!people->isChecked());

        // The main button's press closes the People window, and so clears the box.
        QTest::mouseClick(people, Qt::LeftButton);
        auto refused = Modal::answer();
        QTest::mouseClick(main->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(!testsupport::shownWindow(stimuli::Id::People));
        QVERIFY(!people->isChecked());
        QVERIFY(workshop());
    }

    void closingRestartsAtTheIntroduction()
    {
        const QString file = dir.filePath(QStringLiteral("restart.txt"));
        setPath(file);
        press();
        answer(0)->setText(QStringLiteral("kept in the file"));
        press();
        const QByteArray written = contents(file);
        QVERIFY(written.contains("kept in the file"));
        workshop()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        openWorkshop();
        QCOMPARE(counter(), QStringLiteral("1"));
        QCOMPARE(shown(), QStringLiteral("Text6"));
        QCOMPARE(get<QPushButton>("Command1")->text(), QStringLiteral("Start"));
        QCOMPARE(answer(0)->text(), QString());
        QCOMPARE(contents(file), written);
    }

    void fileThatRefusesARecordLosesNothing()
    {
        const QString folder = dir.filePath(QStringLiteral("a-folder.txt"));
        QVERIFY(QDir().mkpath(folder));
        setPath(folder);
        press(); // step 1 writes nothing
        answer(2)->setText(QStringLiteral("my story"));
        const ModalSeen seen = press();
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QVERIFY(seen.text.contains(folder));
        QCOMPARE(counter(), QStringLiteral("2"));
        QCOMPARE(get<QLabel>("Label3")->text(), QStringLiteral("Step 1"));
        QCOMPARE(answer(2)->text(), QStringLiteral("my story"));

        const QString file = dir.filePath(QStringLiteral("retry.txt"));
        setPath(file);
        press();
        QCOMPARE(counter(), QStringLiteral("3"));
        QVERIFY(contents(file).contains("my story"));
    }

    // (presses before, the box typed into, whether closing the workshop asks first): only what the
    // next press would record counts.
    void closingWithTextNotRecorded_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing") << 3 << "" << false;
        QTest::newRow("the introduction, which no press records") << 0 << "Text6" << false;
        QTest::newRow("a story answer") << 1 << "Text7" << true;
        QTest::newRow("the stories' instructions") << 1 << "Text6" << true;
        QTest::newRow("a name") << 3 << "Text1" << true;
        QTest::newRow("an answer behind the names") << 3 << "Text7" << false;
        QTest::newRow("an answer, then pressed") << 1 << "Text7 pressed" << false;
        QTest::newRow("after the end") << workshop::kSteps + 2 << "Text7" << false;
    }

    // Cancel keeps the workshop and what was typed; Close lets it go.
    void closingWithTextNotRecorded()
    {
        QFETCH(int, presses);
        QFETCH(QString, typed);
        QFETCH(bool, asks);
        setPath(dir.filePath(QStringLiteral("closing.txt")));
        for (int i = 0; i < presses; ++i)
            press();
        const QString box = typed.section(QLatin1Char(' '), 0, 0);
        if (!box.isEmpty()) {
            QWidget *control = get<QWidget>(qPrintable(box));
            control->show();
            control->setFocus();
            QTest::keyClicks(control, QStringLiteral("my words"));
        }
        if (typed.endsWith(QLatin1String("pressed")))
            press();

        QPointer<QWidget> window = workshop();
        const ModalSeen cancelled = session::closeAnswering(window, QStringLiteral("Cancel"));
        QCOMPARE(cancelled.shown, asks);
        QCOMPARE(bool(window), asks); // Cancel keeps the workshop open
        if (!asks)
            return;
        QVERIFY(session::isCloseQuestion(cancelled));
        QVERIFY(window->isVisible());

        QVERIFY(session::closeAnswering(window, QStringLiteral("Close")).shown);
        QVERIFY(!window);
    }

    void focusAfterAPress_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("byKey"); // Ctrl+Return rather than a click
        QTest::newRow("the stories: the first answer") << 1 << "Text7" << false;
        QTest::newRow("the names: the first name") << 3 << "Text1" << true;
        QTest::newRow("a list: the first answer") << 5 << "Text7" << true;
        int storyboard = 0;
        for (int n = 1; n <= workshop::kSteps && !storyboard; ++n) {
            if (workshop::step(n)->layout == workshop::Layout::Storyboard)
                storyboard = n;
        }
        QTest::newRow("the storyboard: its box") << storyboard << "Text6" << true;
    }

    // After a press the writer types on at once, in the first box the step shows; the window
    // announces the captions it shows.
    void focusAfterAPress()
    {
        QFETCH(int, presses);
        QFETCH(QString, focused);
        QFETCH(bool, byKey);
        setPath(dir.filePath(QStringLiteral("focus.txt")));
        workshop()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(workshop()));
        for (int i = 1; i < presses; ++i)
            press();
        // As the desktop does once a step's message box has gone.
        workshop()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(workshop()));
        auto seen = Modal::answer();
        if (byKey)
            QTest::keyClick(workshop()->focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        else
            QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(counter(), QString::number(presses + 1));
        // The window's focus, which the keyboard reaches as soon as the window is active again (a step's
        // message box may have had it).
        QCOMPARE(workshop()->focusWidget(), get<QWidget>(qPrintable(focused)));
        // A screen reader hears that the step went in, and which step is next.
        const QString spoken = session::announced(workshop());
        const QString recorded = presses > 1 ? QStringLiteral("Recorded. ") : QString(); // the introduction is not
        QVERIFY2(spoken.startsWith(recorded + get<QLabel>("Label3")->text() + QStringLiteral(". ")),
                 qPrintable(spoken));
        if (!get<QLabel>("Label1")->isHidden())
            QVERIFY2(spoken.contains(get<QLabel>("Label1")->text().trimmed()), qPrintable(spoken));
        for (const char *captioned : {"Command1", "Label1", "Label2", "Label3"}) {
            auto *control = get<QWidget>(captioned);
            const QString shownText = qobject_cast<QLabel *>(control) ? qobject_cast<QLabel *>(control)->text()
                                                                      : qobject_cast<QPushButton *>(control)->text();
            QCOMPARE(control->accessibleName(), shownText);
        }
    }

    void promptLinesReadInEitherScheme_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("step");
        for (bool dark : {false, true}) {
            for (int step : {3, 13, 14, 30, 57})
                QTest::addRow("%s scheme, step %d", dark ? "dark" : "light", step) << dark << step;
        }
    }

    // The first prompt line, in the text colour and later in red, stands out from the window behind it
    // at 4.5:1 or more, in a light scheme and in a dark one.
    void promptLinesReadInEitherScheme()
    {
        QFETCH(bool, dark);
        QFETCH(int, step);
        const auto schemeBack = qScopeGuard([before = QApplication::palette()] { QApplication::setPalette(before); });
        if (dark)
            QApplication::setPalette(session::darkScheme());
        setPath(dir.filePath(QStringLiteral("scheme.txt")));
        for (int i = 0; i <= step; ++i)
            press();
        const QPalette drawnWith = get<QLabel>("Label1")->palette();
        const double ratio = ui::contrast(drawnWith.color(QPalette::WindowText), drawnWith.color(QPalette::Window));
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }

    // Step 3's second prompt line starts at the margin on screen; the record still parts the two
    // lines with a space (the golden run holds that record).
    void secondPromptLineStartsAtTheMargin()
    {
        setPath(dir.filePath(QStringLiteral("margin.txt")));
        for (int i = 0; i < 3; ++i)
            press();
        const QString shownLine = get<QLabel>("Label2")->text();
        QVERIFY(!shownLine.isEmpty());
        QVERIFY2(!shownLine.startsWith(QLatin1Char(' ')), qPrintable(shownLine));
        QCOMPARE(QLatin1Char(' ') + shownLine, QString::fromLatin1(workshop::step(3)->label2));
    }

    // The worked story of steps 1 and 2 is an answer such as the writer types under it: it fits one answer
    // line, so the example does not teach a story longer than the box shows.
    void exampleStoryFitsAnAnswerLine()
    {
        setPath(dir.filePath(QStringLiteral("example.txt")));
        for (int n = 1; n <= 2; ++n) {
            press();
            const QStringList paragraphs = ui::boxText(get<QPlainTextEdit>("Text6")).split(QStringLiteral("\r\n"));
            const auto example = std::find_if(paragraphs.begin(), paragraphs.end(), [](const QString &paragraph) {
                return paragraph.startsWith(QLatin1String("For example"));
            });
            QVERIFY2(example != paragraphs.end(), qPrintable(QString::number(n)));
            const QString story = example->section(QLatin1String(": "), 1);
            QVERIFY2(!story.isEmpty(), qPrintable(*example));
            // Standing whole in the line: the box need not scroll sideways to show its end.
            QLineEdit *line = answer(0);
            const auto cursorX = [line](int position) {
                line->setCursorPosition(position);
                line->grab(); // a paint settles how far the box has scrolled
                return line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
            };
            line->setText(story);
            const int shownWidth = cursorX(int(story.size())) - cursorX(0);
            QVERIFY2(shownWidth >= line->fontMetrics().horizontalAdvance(story),
                     qPrintable(QStringLiteral("step %1: %2").arg(n).arg(story)));
            line->clear();
        }
    }

    // A press that would make a new ideas file names it first; Cancel leaves the step as it was, and a
    // press that records nothing asks nothing.
    void newFileQuestion()
    {
        const QString file = dir.filePath(QStringLiteral("workshop-new.txt"));
        main->findChild<QLineEdit *>(QStringLiteral("Text7"))->setText(file);
        QCOMPARE(press().icon, QMessageBox::Information); // step 1's message: the introduction records nothing
        QVERIFY(!QFile::exists(file));
        answer(0)->setText(QStringLiteral("a story"));
        const ModalSeen cancelled = [&] {
            auto seen = Modal::answer(Modal::pressing(QStringLiteral("Cancel")));
            QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton);
            return *seen;
        }();
        QCOMPARE(cancelled.text, QStringLiteral("Brightmill will keep your ideas in a new file: %1").arg(file));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(counter(), QStringLiteral("2"));
        QCOMPARE(answer(0)->text(), QStringLiteral("a story"));

        std::shared_ptr<ModalSeen> stepMessage;
        auto question = Modal::answer([&](QDialog *dialog) {
            stepMessage = Modal::answer();
            Modal::pressing(QStringLiteral("OK"))(dialog);
        });
        QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(question->shown);
        QCOMPARE(counter(), QStringLiteral("3"));
        QVERIFY(contents(file).contains("a story"));
    }

    // The table the step engine's test runs, through the button: the workshop put at the step as a draft
    // puts it back (past the end, by the press that ends it), the row's ideas file in the main window's
    // path box, and the questions and messages answered by prompts the test gives, with no dialog and no
    // timer. The step the press leaves the workshop at, what the writer was asked and told, over this
    // window, and whether the record reached the file.
    void pressCarriedOut_data() { enginecases::addStepPressRows(); }

    void pressCarriedOut()
    {
        QFETCH(int, next);
        QFETCH(QString, file);
        QFETCH(bool, confirms);
        QFETCH(QStringList, done);
        QFETCH(int, standsAt);
        auto *window = qobject_cast<Form15 *>(workshop());
        auto *pathBox = main->findChild<QLineEdit *>(QStringLiteral("Text7"));
        auto *button = get<QPushButton>("Command1");
        testsupport::ScriptedPrompts prompts(testsupport::context());

        drafts::WorkshopDraft place;
        place.step = std::min(next, workshop::kSteps + 1);
        (void)window->restoreDraft(place);
        if (next > workshop::kSteps + 1) {
            setPath(dir.filePath(QStringLiteral("carried-ending.txt")));
            QTest::mouseClick(button, Qt::LeftButton);
            prompts.forget();
        }
        QCOMPARE(window->stepToPerform(), next);

        const testsupport::FaultyPath refusing(testsupport::Fault::Folder, dir.path());
        QString path;
        if (file == QLatin1String("kept")) {
            path = dir.filePath(QStringLiteral("carried-kept.txt"));
            setPath(path);
        } else if (file == QLatin1String("new")) {
            path = dir.filePath(QStringLiteral("carried-new.txt"));
            QFile::remove(path);
            pathBox->setText(path);
            prompts.answer(confirms);
        } else if (file == QLatin1String("refusing")) {
            QVERIFY2(refusing.failed().isEmpty(), qPrintable(refusing.failed()));
            path = refusing.path();
            pathBox->setText(path);
        } else {
            pathBox->clear();
        }
        const QByteArray before = path.isEmpty() ? QByteArray() : contents(path);

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(window->stepToPerform(), standsAt);

        // What the writer meets, action by action: a message for the missing path, the step's own
        // message and the end; the new-file question; a warning for the record the file refused.
        QStringList expected;
        bool recorded = false;
        for (const QString &word : done) {
            if (word == QLatin1String("AskForPath") || word == QLatin1String("EndMessage"))
                expected << QStringLiteral("information");
            else if (word.startsWith(QLatin1String("ConfirmNewFile")))
                expected << QStringLiteral("confirmNewFile");
            else if (word.endsWith(QLatin1String(" failed")))
                expected << QStringLiteral("warning");
            else if (word.startsWith(QLatin1String("ShowStep(")) &&
                     workshop::step(word.section(QLatin1Char('('), 1).chopped(1).toInt())->message)
                expected << QStringLiteral("information");
            recorded = recorded || word.startsWith(QLatin1String("Record("));
        }
        recorded = recorded && enginecases::outcomeOf(done) != plans::Outcome::Failed;
        QCOMPARE(prompts.kinds(), expected);
        for (const testsupport::ScriptedPrompts::Asked &asked : prompts.asked())
            QCOMPARE(asked.window, QStringLiteral("Form15"));
        QCOMPARE(prompts.unanswered(), 0);
        if (file == QLatin1String("new"))
            QCOMPARE(QFile::exists(path), recorded);
        else if (file == QLatin1String("kept"))
            QCOMPARE(contents(path) != before, recorded);
    }

    // With the main window closed, the workshop records to the file that window kept for the next start.
    void recordsAfterTheMainWindowHasClosed()
    {
        const QString file = dir.filePath(QStringLiteral("after-main.txt"));
        setPath(file);
        main->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!main);
        press();
        answer(0)->setText(QStringLiteral("written after the main window"));
        const ModalSeen seen = press();
        QVERIFY2(!seen.shown, qPrintable(seen.text));
        QVERIFY(contents(file).contains("written after the main window"));
    }

    // The whole script, 57 presses and two more, with known answers at every step.
    void wholeRun()
    {
        const QString file = dir.filePath(QStringLiteral("workshop.txt"));
        setPath(file);
        auto *instructions = get<QPlainTextEdit>("Text6");
        auto *label1 = get<QLabel>("Label1");

        for (int n = 1; n <= workshop::kSteps + 2; ++n) {
            const QByteArray before = contents(file);
            const ModalSeen seen = press();
            const workshop::Step *step = workshop::step(n);
            if (n == 1)
                QCOMPARE(contents(file), QByteArray()); // the first press writes nothing
            if (n == workshop::kSteps + 1) {
                // The press after the last step records the last step's answers, and says so.
                QCOMPARE(seen.text, QStringLiteral("That is the end of the workshop. Everything you wrote is in your "
                                                   "ideas file."));
                QCOMPARE(seen.icon, QMessageBox::Information);
                QVERIFY(contents(file).startsWith(before));
                QVERIFY(contents(file).endsWith("step 57, answer 5\r\n\r\n" + kDashes.toLatin1() + "\r\n\r\n\r\n"));
            }
            if (n == workshop::kSteps + 2) {
                QVERIFY(!seen.shown);
                QCOMPARE(contents(file), before); // and nothing after that
            }
            if (n > workshop::kSteps) {
                QCOMPARE(counter(), QStringLiteral("59"));
                QCOMPARE(get<QLabel>("Label3")->text(), QStringLiteral("Step 57"));
                continue;
            }
            QCOMPARE(seen.shown, step->message != nullptr);
            QCOMPARE(counter(), QString::number(n + 1));
            QCOMPARE(get<QLabel>("Label3")->text(),
                     n == 45 ? QStringLiteral("A most CRITICAL step...") : QStringLiteral("Step %1").arg(n));
            QCOMPARE(get<QPushButton>("Command1")->text(), QStringLiteral("Next"));
            const QColor firstLine = label1->palette().color(QPalette::WindowText);
            if (n >= 14) {
                QCOMPARE(firstLine.hue(), 0); // red
                QVERIFY(firstLine.saturation() > 200);
            } else {
                QCOMPARE(firstLine, workshop()->palette().color(QPalette::WindowText));
            }

            switch (n) {
            case 1:
                QCOMPARE(shown(), QStringLiteral("Text6 Text7 Text8 Text9 Text10 Text11"));
                QCOMPARE(instructions->height(), 73);
                QVERIFY(!ui::boxText(instructions).contains(QLatin1String("\r\n\r\n")));
                // The writer edits the instructions: the edit belongs to the next record.
                instructions->moveCursor(QTextCursor::End);
                instructions->insertPlainText(QStringLiteral(" (my note)"));
                break;
            case 2:
                QCOMPARE(answer(0)->text(), QStringLiteral("step 1, answer 1")); // not emptied
                break;
            case 3:
                QCOMPARE(shown(), QStringLiteral("Label1 Label2 Text1 Text2 Text3 Text4 Text5"));
                break;
            case 4:
                QCOMPARE(shown(), QStringLiteral("Label1 Label2 Text7 Text8 Text9 Text10 Text11"));
                QCOMPARE(name(0)->text(), QStringLiteral("Name 1")); // kept, hidden
                break;
            case 45: {
                QCOMPARE(shown(), QStringLiteral("Text6"));
                QCOMPARE(instructions->height(), 249);
                const QString board = ui::boxText(instructions);
                QVERIFY(board.endsWith(QStringLiteral("\r\n\r\nPage 1 :\r\n") + [] {
                    QString pages;
                    for (int page = 2; page <= 120; ++page)
                        pages += QStringLiteral("Page %1 :\r\n").arg(page);
                    return pages;
                }()));
                // The writer puts a keyword sentence on page 2.
                QTextCursor cursor = instructions->document()->find(QStringLiteral("Page 2 :"));
                cursor.movePosition(QTextCursor::EndOfBlock);
                cursor.insertText(QStringLiteral(" The heroes meet in the desert."));
                break;
            }
            case 46:
                QCOMPARE(shown(), QStringLiteral("Label1 Label2 Text7 Text8 Text9 Text10 Text11"));
                QCOMPARE(instructions->toPlainText(), QString());
                QVERIFY(contents(file).endsWith(
                    "Page 120 :\r\n\r\n\r\n--------------------\r\n\r\n\r\n")); // no prompt record
                break;
            default:
                break;
            }

            // The writer answers what the step asks.
            for (int i = 0; i < 5; ++i) {
                if (n == 3)
                    name(i)->setText(QStringLiteral("Name %1").arg(i + 1));
                else if (n != 45 && !(n == 1 && i == 4)) // one answer left empty
                    answer(i)->setText(QStringLiteral("step %1, answer %2").arg(n).arg(i + 1));
            }
        }

        const QByteArray golden = contents(QStringLiteral(FIXTURES_DIR "/workshop_run.txt"));
        const QByteArray written = contents(file);
        if (written != golden) {
            QFile keep(QDir::temp().filePath(QStringLiteral("workshop_run.actual.txt")));
            if (keep.open(QIODevice::WriteOnly))
                keep.write(written); // for a look at what differs
        }
        QCOMPARE(written, golden);
        QCOMPARE(written.count(QByteArray(20, '-') + "\r\n\r\n\r\n"), 57);
    }
};

QTEST_MAIN(TestWorkshop)
#include "test_workshop.moc"
