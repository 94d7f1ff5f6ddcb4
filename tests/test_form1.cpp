// The main window as a user meets it: its layout, the main button's press, the
// ideas-file row, and what reaches the log box and the ideas file.

#include "app/form1.h"
#include "stimuli/stimuli.h"
#include "ui/controls.h"
#include "catalogue/catalogue.h"
#include "core/settingsstore.h"
#include "core/loop.h"
#include "ui/layout.h"
#include "ui/accessibility.h"
#include "modal.h"
#include "session.h"
#include "testsupport/enginecases.h"
#include "testsupport/prompts.h"
#include "testsupport/windows.h"

#include <QAccessible>
#include <QAction>
#include <QJsonArray>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QSettings>
#include <QUrl>

#include <sys/stat.h>

#include <climits>
#include <functional>
#include <limits>

namespace {

const QString kProductCaption = QStringLiteral("Brightmill 300+. Includes more than 300 creativity exercises.");
const QString kChooseFile = QStringLiteral("Please choose a file where you would like to store ideas.");
const QString kCompleteAll = QStringLiteral("You must complete all boxes before you can move on.");

using session::contents;

QByteArray fixture(const char *name)
{
    return contents(QStringLiteral(FIXTURES_DIR "/") + QLatin1String(name));
}

} // namespace

// Stands in for the desktop's "open this file" service.
class DesktopStandIn : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
    Q_INVOKABLE void open(const QUrl &url) { opened << url; }
};

// Each notice a window presents to a screen reader, in order.
// What a screen reader is told, in order: each notification as it appears, and, when asked after a
// press, what the focus carried into the first answer box.
class NoticesSaid : public QObject
{
public:
    QStringList said;

    NoticesSaid() { qApp->installEventFilter(this); }

    void heardWithFocus(QWidget *window)
    {
        QWidget *focused = window->focusWidget();
        if (focused && focused->property("brightmillOwnName").isValid())
            said << session::announced(window);
    }

protected:
    bool eventFilter(QObject *notice, QEvent *event) override
    {
        if (event->type() == QEvent::Show && notice->objectName() == QLatin1String("brightmillNotice"))
            said << static_cast<QWidget *>(notice)->accessibleName();
        return false;
    }
};

class TestForm1 : public QObject, testsupport::Controls
{
    Q_OBJECT

    QTemporaryDir dir;
    QPointer<Form1> window;

    QWidget *inView() const override { return window; }

    QLineEdit *answer(int i) const { return get<QLineEdit>(qPrintable(QStringLiteral("Text%1").arg(i + 2))); }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    // An ideas file chosen before: it exists, so no press asks about making it.
    void usePath(const QString &file) { get<QLineEdit>("Text7")->setText(session::chosenBefore(file)); }

    // A press that first asks about making a new ideas file, answered with that button; returns
    // the question and whatever message came after it.
    std::pair<ModalSeen, ModalSeen> pressMakingANewFile(const QString &button)
    {
        std::shared_ptr<ModalSeen> after;
        auto question = Modal::answer([&](QDialog *dialog) {
            after = Modal::answer(); // a message the press shows after the question, if any
            Modal::pressing(button)(dialog);
        });
        press();
        return {*question, after ? *after : ModalSeen()};
    }

    void openWindow()
    {
        window = new Form1(testsupport::context());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    // Closes the main window as a user who has decided to close it: answers not yet recorded are let go.
    void closeWindow()
    {
        auto question = Modal::answer(Modal::pressing(QStringLiteral("Close")));
        if (window)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    // A press the program lets through: no message box may appear.
    void press() { QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton); }

    // A press that stops with a message box; returns what it showed.
    ModalSeen refusedPress()
    {
        auto seen = Modal::answer();
        press();
        return *seen;
    }

    void typeAnswers(const QStringList &texts) { session::typeAnswers(window, texts); }

    QStringList answerTexts() const { return session::answerTexts(window); }

    QString log() const { return ui::boxText(get<QPlainTextEdit>("Text8")); }
    QString exercise() const { return get<QPlainTextEdit>("Text1")->toPlainText(); }

    // Puts a known exercise on show the way a press does, so records can be compared byte for byte.
    void show(int number)
    {
        for (int i = 0; i < 5; ++i)
            answer(i)->clear(); // as the press does: no sub-prompt of the drawn exercise stays behind
        catalogue::present(testsupport::registry(), number,
                           {get<QPlainTextEdit>("Text1"), {answer(0), answer(1), answer(2), answer(3), answer(4)}});
    }

    int numberInCaption() const
    {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^Step ([1-9][0-9]*)$")).match(window->windowTitle());
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        session::start(dir);
    }

    void init()
    {
        // Every test starts as a first run: no path kept from before.
        testsupport::context().settings.remove(QStringLiteral("brightmill"), QStringLiteral("brightmill"),
                                               QStringLiteral("text7"));
        window = session::openMainWindow();
    }
    void cleanup() { closeWindow(); }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        // Pixels: the layout's twips divided by 15.
        QTest::newRow("Text1") << "Text1" << QRect(8, 8, 329, 121) << "";
        QTest::newRow("Text8") << "Text8" << QRect(360, 8, 265, 276) << "";
        QTest::newRow("Label1") << "Label1" << QRect(8, 136, 297, 17) << "List five answers to each exercise. ";
        QTest::newRow("Label3") << "Label3" << QRect(8, 152, 329, 17)
                                << "Force yourself to complete each exercise before moving on. ";
        QTest::newRow("Text2") << "Text2" << QRect(8, 168, 329, 21) << "";
        QTest::newRow("Text6") << "Text6" << QRect(8, 264, 329, 21) << "";
        QTest::newRow("Check4") << "Check4" << QRect(8, 288, 65, 17) << "Cartoons";
        QTest::newRow("Check5") << "Check5" << QRect(80, 288, 89, 17) << "Environments";
        QTest::newRow("Check6") << "Check6" << QRect(176, 288, 65, 17) << "Animals";
        QTest::newRow("Check7") << "Check7" << QRect(240, 288, 57, 17) << "Words";
        QTest::newRow("Check8") << "Check8" << QRect(296, 288, 73, 17) << "Confusion";
        QTest::newRow("Check10") << "Check10" << QRect(368, 288, 57, 17) << "People";
        QTest::newRow("Check11") << "Check11" << QRect(424, 288, 65, 17) << "Texture";
        QTest::newRow("Check12") << "Check12" << QRect(488, 288, 65, 17) << "Light";
        QTest::newRow("Check13") << "Check13" << QRect(536, 288, 97, 17) << "Kaleidoscopes";
        QTest::newRow("Check1") << "Check1" << QRect(8, 312, 153, 17) << "Problem Identification Only";
        QTest::newRow("Check2") << "Check2" << QRect(160, 312, 145, 17) << "Solution Generation Only";
        QTest::newRow("Check3") << "Check3" << QRect(312, 312, 113, 17) << "Set Timer";
        QTest::newRow("Command1") << "Command1" << QRect(472, 312, 153, 41) << "Start";
        QTest::newRow("Check14") << "Check14" << QRect(8, 336, 297, 14) << "Increasing Creative Output";
        QTest::newRow("Check15") << "Check15" << QRect(160, 336, 137, 14) << "Creative Writing";
        QTest::newRow("Check9") << "Check9" << QRect(312, 336, 113, 14) << "Cancel Timer";
        QTest::newRow("Line1") << "Line1" << QRect(8, 352, 448, 1) << "";
        QTest::newRow("Command2") << "Command2" << QRect(8, 360, 145, 25) << "Choose a file to store ideas";
        QTest::newRow("Command4") << "Command4" << QRect(160, 360, 41, 25) << "Open";
        QTest::newRow("Text7") << "Text7" << QRect(208, 360, 249, 25) << "";
        QTest::newRow("Command5") << "Command5" << QRect(472, 360, 73, 25) << "Read Me";
        QTest::newRow("Label2") << "Label2" << QRect(128, 392, 417, 17)
                                << "Check latest version at https://www.brightmill.example";
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        auto *control = get<QWidget>(qPrintable(name));
        QCOMPARE(control->geometry(), place);
        QCOMPARE(control->parentWidget(), window->centralWidget());
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->isChecked(), false);
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            QCOMPARE(label->text(), caption);
        } else if (auto *line = qobject_cast<QLineEdit *>(control)) {
            QCOMPARE(line->text(), QString());
            QCOMPARE(line->maxLength(), std::numeric_limits<int>::max());
        } else if (auto *box = qobject_cast<QPlainTextEdit *>(control)) {
            QCOMPARE(box->toPlainText(), QString());
        }
    }

    void windowAtStart()
    {
        QCOMPARE(window->windowTitle(), kProductCaption);
        QCOMPARE(window->centralWidget()->size(), QSize(632, 414));
        QVERIFY(!window->windowIcon().isNull());
        for (int size : {16, 32, 48, 256}) // sharp at every scale, in the title bar and the task switcher
            QVERIFY(window->windowIcon().availableSizes().contains(QSize(size, size)));

        auto *exerciseBox = get<QPlainTextEdit>("Text1");
        QVERIFY(exerciseBox->isReadOnly());
        QVERIFY(exerciseBox->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QCOMPARE(exerciseBox->palette().color(QPalette::Text), QColor(0, 0, 255));
        QCOMPARE(exerciseBox->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(exerciseBox->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        auto *logBox = get<QPlainTextEdit>("Text8");
        QVERIFY(!logBox->isReadOnly());
        QCOMPARE(logBox->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(logBox->lineWrapMode(), QPlainTextEdit::NoWrap);
        // Each face is asked for by a family that is installed: the face itself, or where it is missing
        // the stand-in that fontconfig would pick, so that Qt finds it without searching for fallbacks.
        const auto drawnIn = [](const QFont &font, const QStringList &faceOrStandIns) {
            return faceOrStandIns.contains(font.family()) && QFontInfo(font).family() == font.family();
        };
        const QStringList arial{"Arial", "Liberation Sans", "Arimo"};
        QVERIFY(drawnIn(logBox->font(), {"Comic Sans MS", "Comic Neue", "Comic Relief"}));
        QCOMPARE(logBox->font().pointSizeF(), 8.25);
        QVERIFY(drawnIn(get<QWidget>("Text2")->font(), arial));

        for (const char *name : {"Command1", "Label2"}) {
            const QFont font = get<QWidget>(name)->font();
            QVERIFY(drawnIn(font, arial));
            QCOMPARE(font.pointSizeF(), 9.75);
            QVERIFY(font.bold());
        }
        QCOMPARE(get<QWidget>("Text2")->font().pointSizeF(), 8.25);
        QVERIFY(!get<QWidget>("Text2")->font().bold());
        QVERIFY(!get<QPushButton>("Command1")->isDefault());

        QVERIFY(get<QCheckBox>("Check15")->isHidden());
        QVERIFY(!window->menuBar()->actions().contains(get<QMenu>("File")->menuAction()));
        QCOMPARE(get<QAction>("CreativeWriting")->text(), QStringLiteral("Creative Writing"));
        QVERIFY(get<QMenu>("Help")->menuAction()->isVisible());
        QCOMPARE(get<QMenu>("Help")->title(), QStringLiteral("Info"));
        QCOMPARE(get<QAction>("Help1")->text(), QStringLiteral("Suggestions"));

        auto *timer = get<QTimer>("Timer1");
        QCOMPARE(timer->interval(), 60000);
        QVERIFY(!timer->isActive());
        QCOMPARE(window->minutesCounted(), QStringLiteral("0"));

        for (const QWidget *control : window->centralWidget()->findChildren<QWidget *>()) {
            if (qobject_cast<const QLabel *>(control) || control->objectName() == QLatin1String("Line1"))
                continue;
            if (control->parentWidget() == window->centralWidget())
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
    }

    void tabOrderStartsAtTheMainButton()
    {
        QCOMPARE(QApplication::focusWidget(), get<QWidget>("Command1"));
        const QStringList expected = {"Command1", "Text2",   "Text3",   "Text4",    "Text5",  "Text6",    "Text7",
                                      "Command2", "Check1",  "Check2",  "Command5", "Check3", "Command4", "Text1",
                                      "Check8",   "Check7",  "Check6",  "Check5",   "Check4", "Check9",   "Text8",
                                      "Check10",  "Check11", "Check12", "Check13",  "Check14"};
        QStringList order;
        QWidget *widget = get<QWidget>("Command1");
        for (int i = 0; i < expected.size(); ++i) {
            order << widget->objectName();
            do
                widget = widget->nextInFocusChain();
            while (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisible() || widget->objectName().isEmpty());
        }
        QCOMPARE(order, expected);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), get<QWidget>("Text2"));
    }

    void pressWithoutAPath()
    {
        answer(0)->setText(QStringLiteral("kept"));
        const ModalSeen seen = refusedPress();
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("Brightmill"));
        QCOMPARE(seen.text, kChooseFile);
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(window->windowTitle(), kProductCaption);
        QCOMPARE(get<QPushButton>("Command1")->text(), QStringLiteral("Start"));
        QCOMPARE(answer(0)->text(), QStringLiteral("kept"));
        QCOMPARE(exercise(), QString());
    }

    void pressClosesTheWindowsOfTheLastExercise()
    {
        // The press closes the Read Me and stimulus windows but the insight chart,
        // also when it is then refused.
        QWidget readMe, cartoons, themes, insight;
        const std::pair<windows::Id, QWidget *> open[] = {{windows::Id::Form2, &readMe},
                                                          {stimuli::windowOf(stimuli::Id::Cartoons), &cartoons},
                                                          {stimuli::windowOf(stimuli::Id::Themes), &themes},
                                                          {stimuli::windowOf(stimuli::Id::InsightChart), &insight}};
        for (auto [id, widget] : open) {
            widget->show();
            testsupport::registry().track(id, widget);
        }
        refusedPress();
        QVERIFY(!readMe.isVisible());
        QVERIFY(!cartoons.isVisible());
        QVERIFY(!themes.isVisible());
        QVERIFY(insight.isVisible());
        QVERIFY(!testsupport::shownWindow(stimuli::Id::Cartoons));
        QCOMPARE(testsupport::shownWindow(stimuli::Id::InsightChart), &insight);
        testsupport::registry().close(stimuli::windowOf(stimuli::Id::InsightChart));
        QVERIFY(!insight.isVisible());
    }

    void firstPress()
    {
        const QString file = path("first.txt");
        get<QLineEdit>("Text7")->setText(file);
        typeAnswers({"typed", "before", "the", "first", "press"});
        const auto [question, after] = pressMakingANewFile(QStringLiteral("OK"));
        QVERIFY(question.shown);
        QVERIFY(!after.shown);
        QVERIFY(QFile::exists(file));
        QCOMPARE(QFileInfo(file).size(), 0);
        QCOMPARE(get<QPushButton>("Command1")->text(), QStringLiteral("Next Step"));
        const int number = numberInCaption();
        QVERIFY2(number >= 1 && number <= 329, qPrintable(window->windowTitle()));
        QCOMPARE(log(), QString());
        if (number <= catalogue::kLastProblem)
            QCOMPARE(exercise(), QString::fromLatin1(catalogue::lookup(number)->prompt));
        const catalogue::Exercise *shown = catalogue::lookup(number);
        if (!shown || shown->kind != catalogue::Kind::SubPrompts)
            QCOMPARE(answerTexts(), QStringList({{}, {}, {}, {}, {}}));
    }

    void missingAnswerRefusesThePress_data()
    {
        QTest::addColumn<int>("empty");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(qPrintable(QStringLiteral("Text%1 empty").arg(i + 2))) << i;
    }

    void missingAnswerRefusesThePress()
    {
        QFETCH(int, empty);
        const QString file = path("refused.txt");
        QFile::remove(file);
        usePath(file);
        press();
        show(22);
        const QString title = window->windowTitle();
        QStringList typed = {"one", " ", "three", "four", "five"};
        typed[empty] = QString();
        typeAnswers(typed);

        const ModalSeen seen = refusedPress();
        QCOMPARE(seen.text, kCompleteAll);
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.title, QStringLiteral("Brightmill"));
        QCOMPARE(answerTexts(), typed);
        QCOMPARE(exercise(), QString::fromLatin1(catalogue::lookup(22)->prompt));
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(log(), QString());
        QCOMPARE(contents(file), QByteArray());
    }

    void refusedPressStillCreatesAMissingFile()
    {
        const QString file = path("made-by-refused-press.txt");
        usePath(path("elsewhere.txt"));
        press();
        show(7); // an exercise without sub-prompts: its answer boxes are empty
        get<QLineEdit>("Text7")->setText(file);
        const auto [question, refusal] = pressMakingANewFile(QStringLiteral("OK"));
        QVERIFY(question.shown);
        QCOMPARE(refusal.text, kCompleteAll);
        QVERIFY(QFile::exists(file));
        QCOMPARE(QFileInfo(file).size(), 0);
    }

    // Two finished exercises after earlier notes that lack a final line break:
    // the log box and the file hold the records byte for byte.
    void twoRecordsByteForByte()
    {
        const QString file = path("golden.txt");
        {
            QFile earlier(file);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("Notes from last week");
        }
        usePath(file);
        press();

        show(64); // the sub-prompts count as answers: nothing typed
        press();
        show(22);
        for (int i = 0; i < 5; ++i)
            answer(i)->clear();
        QTest::keyClicks(answer(0), QStringLiteral("To stop wasting weekends"));
        QTest::keyClicks(answer(1), QStringLiteral(" "));
        answer(2)->insert(QStringLiteral("Caf\u00e9 \u65e5\u672c \U0001F600")); // pasted
        QTest::keyClicks(answer(3), QStringLiteral("Because the roof leaks; \"really\" $(rm -rf)"));
        QTest::keyClicks(answer(4), QStringLiteral("x"));
        press();

        const QByteArray golden = fixture("two_exercises.txt");
        QCOMPARE(contents(file), golden);
        // The log box holds the same records without the file's blank line after each,
        // and without the earlier notes.
        QByteArray logged = golden.mid(int(qstrlen("Notes from last week")));
        logged.replace("----------------------------\r\n\r\n", "----------------------------\r\n");
        QCOMPARE(log().toUtf8(), logged);
    }

    void longAnswerReachesTheFileWhole()
    {
        const QString file = path("long-answer.txt");
        usePath(file);
        press();
        show(22);
        const QString longAnswer = QString(9996, QLatin1Char('w')) + QStringLiteral(" end"); // all a box holds
        answer(0)->insert(longAnswer);                                                       // pasted
        for (int i = 1; i < 5; ++i)
            answer(i)->insert(QStringLiteral("short"));
        press();
        QVERIFY(contents(file).contains("Idea 1 " + longAnswer.toUtf8() + "\r\nIdea 2 short"));
    }

    // (box, characters it holds before "mine: ", characters pasted after them, the limit the refusal
    // names, or empty when the paste goes in)
    void hugePastesAreRefusedWhole_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("pasted");
        QTest::addColumn<QString>("limit");
        QTest::newRow("an answer filled to its limit") << "Text2" << 0 << 10000 - 6 << "";
        QTest::newRow("an answer one past it") << "Text2" << 0 << 10000 - 5 << "10,000";
        QTest::newRow("a megabyte into an answer") << "Text6" << 0 << 1000000 << "10,000";
        QTest::newRow("the path box") << "Text7" << 0 << 20000 << "10,000";
        QTest::newRow("the log, a long paste") << "Text8" << 0 << 100000 << "";
        QTest::newRow("the log, too long a paste") << "Text8" << 0 << 100001 << "100,000";
        // Many pastes, each short enough, never take a multi-line box past what it holds in all.
        QTest::newRow("the log, filled to its limit") << "Text8" << ui::kAreaLimit - 100006 << 100000 << "";
        QTest::newRow("the log, a paste past its limit") << "Text8" << ui::kAreaLimit - 100005 << 100000 << "1,000,000";
    }

    // A paste that would make a box too long to draw quickly is refused whole, with a message, and
    // what the box held stays: a silent cut would lose words.
    void hugePastesAreRefusedWhole()
    {
        QFETCH(QString, box);
        QFETCH(int, held);
        QFETCH(int, pasted);
        QFETCH(QString, limit);
        const bool refused = !limit.isEmpty();
        QWidget *control = get<QWidget>(qPrintable(box));
        const QString before = QString(held, QLatin1Char('y')) + QStringLiteral("mine: ");
        const auto text = [control] {
            if (auto *line = qobject_cast<QLineEdit *>(control))
                return line->text();
            return qobject_cast<QPlainTextEdit *>(control)->toPlainText();
        };
        if (auto *line = qobject_cast<QLineEdit *>(control))
            line->setText(before);
        else
            qobject_cast<QPlainTextEdit *>(control)->setPlainText(before);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_End, Qt::ControlModifier);
        QApplication::clipboard()->setText(QString(pasted, QLatin1Char('x')));

        auto seen = Modal::answer();
        QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(seen->shown, refused);
        if (!refused) {
            QCOMPARE(text().size(), before.size() + pasted);
            return;
        }
        QCOMPARE(text(), before);
        QCOMPARE(seen->icon, QMessageBox::Warning);
        QVERIFY2(seen->text.contains(limit), qPrintable(seen->text));
    }

    // Typing, too, stops at a multi-line box's limit: the key past it is refused, with a message.
    void typingStopsAtAMultiLineBoxsLimit()
    {
        auto *log = get<QPlainTextEdit>("Text8");
        log->setPlainText(QString(ui::kAreaLimit - 1, QLatin1Char('y')));
        log->setFocus();
        QTest::keyClick(log, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(log, Qt::Key_A);
        auto seen = Modal::answer();
        QTest::keyClick(log, Qt::Key_B);
        QTest::keyClick(log, Qt::Key_Return);
        QCoreApplication::processEvents();
        QVERIFY(seen->shown);
        QVERIFY2(seen->text.contains(QLatin1String("1,000,000")), qPrintable(seen->text));
        QCOMPARE(log->document()->characterCount() - 1, ui::kAreaLimit);
        QVERIFY(log->toPlainText().endsWith(QLatin1String("ya")));
        log->clear();
    }

    void editedLogIsExtendedAsItStands()
    {
        const QString file = path("edited-log.txt");
        usePath(file);
        press();
        show(7);
        typeAnswers({"a", "b", "c", "d", "e"});
        press();
        auto *logBox = get<QPlainTextEdit>("Text8");
        logBox->setFocus();
        QTest::keyClick(logBox, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(logBox, Qt::Key_Backspace); // the last line break
        QTest::keyClicks(logBox, QStringLiteral("my note"));
        show(22);
        typeAnswers({"1", "2", "3", "4", "5"});
        press();
        QVERIFY(log().contains(QStringLiteral("----------------------------my noteWhy do you need a solution?")));
    }

    // The engine's table of ranges, through the window's check boxes.
    void drawsStayInTheChosenRange_data() { enginecases::addRangeRows(); }

    void drawsStayInTheChosenRange()
    {
        QFETCH(bool, problemOnly);
        QFETCH(bool, solutionOnly);
        QFETCH(int, low);
        QFETCH(int, high);
        usePath(path("ranges.txt"));
        if (problemOnly)
            QTest::mouseClick(get<QCheckBox>("Check1"), Qt::LeftButton);
        if (solutionOnly)
            QTest::mouseClick(get<QCheckBox>("Check2"), Qt::LeftButton);
        int seenLow = INT_MAX, seenHigh = INT_MIN;
        for (int i = 0; i < 150; ++i) {
            for (int a = 0; a < 5; ++a)
                answer(a)->setText(QStringLiteral("x"));
            press();
            const int number = numberInCaption();
            QVERIFY2(number >= low && number <= high, qPrintable(window->windowTitle()));
            seenLow = std::min(seenLow, number);
            seenHigh = std::max(seenHigh, number);
        }
        QVERIFY(seenHigh - seenLow > (high - low) / 2);
        QCOMPARE(get<QPushButton>("Command1")->text(), QStringLiteral("Next Step"));
    }

    void fileFailures_data()
    {
        QTest::addColumn<testsupport::Fault>("fault");
        QTest::addColumn<bool>("atCreation");
        QTest::addColumn<QString>("headline"); // what the warning says first
        using testsupport::Fault;
        const QString unusable = QStringLiteral("The ideas file cannot be used.");
        const QString notCreated = QStringLiteral("The ideas file could not be created.");
        const QString notAdded = QStringLiteral("This exercise could not be added to the ideas file");
        QTest::newRow("a folder of that name") << Fault::Folder << true << unusable;
        QTest::newRow("a missing folder") << Fault::MissingFolder << true << notCreated;
        QTest::newRow("a full disk") << Fault::FullDisk << false << notAdded;
        QTest::newRow("a file that may not change") << Fault::Immutable << false << notAdded;
        QTest::newRow("a named pipe") << Fault::NamedPipe << true << unusable;
        QTest::newRow("a NUL in the path") << Fault::NulInPath << true << notCreated;
    }

    // The window's side of a file that will not take the record: the same faults the ideas file's
    // own test meets, set up the same way.
    void fileFailures()
    {
        QFETCH(testsupport::Fault, fault);
        QFETCH(bool, atCreation);
        QFETCH(QString, headline);
        const testsupport::FaultyPath faulty(fault, dir.path());
        if (!faulty.unavailable().isEmpty())
            QSKIP(qPrintable(faulty.unavailable()));
        if (!faulty.failed().isEmpty())
            QFAIL(qPrintable(faulty.failed()));
        const QString bad = faulty.path();
        const QString good = dir.filePath(QStringLiteral("good-%1.txt").arg(int(fault)));
        QFile(good).open(QIODevice::WriteOnly); // the file the user goes on with

        auto *pathBox = get<QLineEdit>("Text7");
        if (atCreation) {
            pathBox->setText(bad);
            const ModalSeen seen = refusedPress();
            QCOMPARE(seen.icon, QMessageBox::Warning);
            QCOMPARE(seen.title, QStringLiteral("Brightmill"));
            QVERIFY2(seen.text.contains(bad), qPrintable(seen.text));
            QVERIFY2(seen.text.startsWith(headline), qPrintable(seen.text));
            QCOMPARE(get<QPushButton>("Command1")->text(), QStringLiteral("Start"));
            QCOMPARE(window->windowTitle(), kProductCaption);
            pathBox->setText(good);
            press();
        } else {
            pathBox->setText(good);
            press();
            show(7);
            typeAnswers({"keep 1", "keep 2", "keep 3", "keep 4", "keep 5"});
            pathBox->setText(bad);
            const QString title = window->windowTitle();
            const ModalSeen seen = refusedPress();
            QCOMPARE(seen.icon, QMessageBox::Warning);
            QVERIFY2(seen.text.contains(bad), qPrintable(seen.text));
            QVERIFY2(seen.text.startsWith(headline), qPrintable(seen.text));
            QCOMPARE(log(), QString());
            QCOMPARE(answerTexts(), QStringList({"keep 1", "keep 2", "keep 3", "keep 4", "keep 5"}));
            QCOMPARE(exercise(), QString::fromLatin1(catalogue::lookup(7)->prompt));
            QCOMPARE(window->windowTitle(), title);
            QCOMPARE(pathBox->text(), bad);

            // The retry goes through once the path works: the file holds that one record, byte for
            // byte, and the log the same without the file's blank line after it.
            pathBox->setText(good);
            press();
            const QString difference =
                testsupport::differenceFromGolden(contents(good), QStringLiteral("retried_exercise.txt"));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            QCOMPARE(log().toUtf8(), fixture("retried_exercise.txt").chopped(2));
        }
        QCOMPARE(get<QPushButton>("Command1")->text(), QStringLiteral("Next Step"));
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("nul*")}), QStringList()); // no stray file
    }

    // (control with the focus, key, whether the main button is pressed)
    void keys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("pressed");
        const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, keypad = Qt::KeypadModifier;
        QTest::newRow("Return on the button") << "Command1" << int(Qt::Key_Return) << none << true;
        QTest::newRow("Enter on the button") << "Command1" << int(Qt::Key_Enter) << keypad << true;
        QTest::newRow("Space on the button") << "Command1" << int(Qt::Key_Space) << none << true;
        QTest::newRow("Return in an answer") << "Text2" << int(Qt::Key_Return) << none << false;
        QTest::newRow("Return in the path box") << "Text7" << int(Qt::Key_Return) << none << false;
        QTest::newRow("Return on a check box") << "Check1" << int(Qt::Key_Return) << none << false;
        QTest::newRow("Return on another button") << "Command4" << int(Qt::Key_Return) << none << false;
        QTest::newRow("Ctrl+Return in an answer") << "Text6" << int(Qt::Key_Return) << ctrl << true;
        QTest::newRow("Ctrl+Enter in an answer") << "Text2" << int(Qt::Key_Enter) << (ctrl | keypad) << true;
        QTest::newRow("Ctrl+Return in the log") << "Text8" << int(Qt::Key_Return) << ctrl << true;
        QTest::newRow("Ctrl+Return on a check box") << "Check13" << int(Qt::Key_Return) << ctrl << true;
    }

    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, pressed);
        usePath(path("keys.txt"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *control = get<QWidget>(qPrintable(focus));
        control->setFocus(Qt::TabFocusReason);
        DesktopStandIn desktop; // Enter on "Open" opens the file, and only that
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(get<QPushButton>("Command1")->text(), pressed ? QStringLiteral("Next Step") : QStringLiteral("Start"));
        QCOMPARE(desktop.opened.size(), focus == QLatin1String("Command4") ? 1 : 0);
    }

    void focusAfterAPress_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("clicked") << "click";
        QTest::newRow("Ctrl+Return from the last answer") << "ctrl+return";
        QTest::newRow("Enter on the focused button") << "enter";
        QTest::newRow("Ctrl+Return from the first answer") << "ctrl+return in Idea 1";
    }

    // After every press that moves on, the first answer box has the focus and the main button is
    // announced with the caption it shows.
    void focusAfterAPress()
    {
        QFETCH(QString, how);
        usePath(path("focus.txt"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (int round = 0; round < 2; ++round) {
            if (round == 1) {
                show(7); // no sub-prompts
                typeAnswers({"a", "b", "c", "d", "e"});
            }
            auto *button = get<QPushButton>("Command1");
            if (how == QLatin1String("click")) {
                press();
            } else if (how == QLatin1String("enter")) {
                button->setFocus(Qt::TabFocusReason);
                QTest::keyClick(button, Qt::Key_Return);
            } else {
                QLineEdit *from = how == QLatin1String("ctrl+return") ? answer(4) : answer(0);
                from->setFocus(Qt::TabFocusReason);
                QTest::keyClick(from, Qt::Key_Return, Qt::ControlModifier);
            }
            QCOMPARE(button->text(), QStringLiteral("Next Step"));
            QCOMPARE(QApplication::focusWidget(), answer(0));
            // A focus that moves carries the announcement before the box's name, where a screen reader
            // that is behind still reads it; a focus that stays puts it in a notification.
            const bool moved = how != QLatin1String("ctrl+return in Idea 1");
            const QString name = QAccessible::queryAccessibleInterface(answer(0))->text(QAccessible::Name);
            QCOMPARE(name != QStringLiteral("Idea 1"), moved);
            QAccessibleInterface *announced = QAccessible::queryAccessibleInterface(button);
            QVERIFY(announced);
            QCOMPARE(announced->text(QAccessible::Name), QStringLiteral("Next Step"));
            // A screen reader hears that the exercise went in, and the new one, with the window it opened.
            const catalogue::Exercise *drawn = catalogue::lookup(numberInCaption());
            QVERIFY(drawn);
            const QWidget *beside = drawn->window == stimuli::Id::None
                                        ? nullptr
                                        : testsupport::registry().find(stimuli::windowOf(drawn->window));
            QCOMPARE(session::announced(window),
                     (round == 1 ? QStringLiteral("Recorded. ") : QString()) + window->windowTitle() +
                         QStringLiteral(". ") +
                         (beside ? QStringLiteral("The %1 window is open. ").arg(beside->windowTitle()) : QString()) +
                         exercise());
            QCOMPARE(name, moved ? session::announced(window) + QStringLiteral(" Idea 1") : QStringLiteral("Idea 1"));
        }
        QVERIFY(contents(path("focus.txt")).contains("Idea 5 e"));
        // Once the focus has moved on, the box is "Idea 1" again, and is heard as that.
        QTest::keyClick(answer(0), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), answer(1));
        QCOMPARE(QAccessible::queryAccessibleInterface(answer(0))->text(QAccessible::Name), QStringLiteral("Idea 1"));
    }

    void whatAScreenReaderIsSent_data()
    {
        QTest::addColumn<QString>("event");     // what happened to the box
        QTest::addColumn<bool>("focused");      // to the box with the focus, or to another
        QTest::addColumn<bool>("selectedFirst"); // a selection was there before, and sent
        QTest::addColumn<bool>("sent");
        QTest::newRow("typing: the text") << "insert" << true << false << true;
        QTest::newRow("typing: the caret") << "caret" << true << false << true;
        QTest::newRow("typing: the selection, empty as it was") << "no selection" << true << false << false;
        QTest::newRow("a selection made") << "selection" << true << false << true;
        QTest::newRow("a selection dropped") << "no selection" << true << true << true;
        QTest::newRow("a deletion") << "remove" << true << false << true;
        QTest::newRow("another box emptied") << "remove" << false << false << false;
        QTest::newRow("another box filled") << "insert" << false << false << false;
        QTest::newRow("another box's caret") << "caret" << false << false << false;
        QTest::newRow("another box's selection") << "selection" << false << false << false;
        QTest::newRow("the log's scroll bar") << "scroll" << false << false << false;
        QTest::newRow("another box's name") << "name" << false << false << true;
        QTest::newRow("the focus") << "focus" << true << false << true;
    }

    // A screen reader that falls behind throws its oldest events away, the press's announcement
    // among them: a press empties five boxes and fills two, and each key sends an empty selection.
    // What it never reads out is not sent; names, states and the focus always are.
    void whatAScreenReaderIsSent()
    {
        QFETCH(QString, event);
        QFETCH(bool, focused);
        QFETCH(bool, selectedFirst);
        QFETCH(bool, sent);
        int passed = 0;
        const auto send = [&passed](QAccessibleEvent *e) { passed += accessibility::worthSending(e) ? 1 : 0; };
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        answer(0)->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QLineEdit *box = focused ? answer(0) : answer(1);
        if (selectedFirst) {
            QAccessibleTextSelectionEvent selection(box, 0, 1);
            send(&selection);
        }
        passed = 0;
        if (event == QLatin1String("insert")) {
            QAccessibleTextInsertEvent e(box, 0, QStringLiteral("a"));
            send(&e);
        } else if (event == QLatin1String("remove")) {
            QAccessibleTextRemoveEvent e(box, 0, QStringLiteral("a"));
            send(&e);
        } else if (event == QLatin1String("caret")) {
            QAccessibleTextCursorEvent e(box, 1);
            send(&e);
        } else if (event == QLatin1String("selection") || event == QLatin1String("no selection")) {
            QAccessibleTextSelectionEvent e(box, 0, event == QLatin1String("selection") ? 1 : 0);
            send(&e);
        } else if (event == QLatin1String("scroll")) {
            QAccessibleValueChangeEvent e(get<QPlainTextEdit>("Text8")->verticalScrollBar(), 3);
            send(&e);
        } else if (event == QLatin1String("name")) {
            QAccessibleEvent e(box, QAccessible::NameChanged);
            send(&e);
        } else {
            QAccessibleEvent e(box, QAccessible::Focus);
            send(&e);
        }
        QCOMPARE(passed, sent ? 1 : 0);
    }

    // Where the desktop keeps a window an exercise opens active, a screen reader reads that window,
    // not the answers the keys are passed on to. With one on, the window keeps the keyboard, says so
    // and how to go back; nothing typed there reaches the answers, and Ctrl+W goes back.
    void aScreenReaderStaysWhereTheKeysAre()
    {
        usePath(path("reader.txt"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        testsupport::registry().setAskBack([](QWidget *) {}); // a desktop that refuses
        testsupport::registry().setScreenReaderOn([] { return true; });
        const auto asUsual = qScopeGuard([] {
            testsupport::registry().setAskBack([](QWidget *asking) { asking->activateWindow(); });
            testsupport::registry().setScreenReaderOn([] { return QAccessible::isActive(); });
        });
        answer(0)->setFocus(Qt::TabFocusReason);
        // As an exercise opens it.
        QWidget *cartoons =
            stimuli::open(testsupport::registry(), stimuli::Id::Cartoons, windows::Show::Beside, window);
        QVERIFY(cartoons);
        // The activation, the request back, the notice: each through the event queue.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), cartoons);
        QVERIFY2(session::announced(cartoons).endsWith(
                     QStringLiteral("The Cartoons window has the keyboard. Ctrl+W closes it and takes you back.")),
                 qPrintable(session::announced(cartoons)));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(answer(0)->text(), QString());
        QCOMPARE(window->focusWidget(), answer(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!testsupport::registry().find(stimuli::windowOf(stimuli::Id::Cartoons)));
    }

    // The program's own interface for a one-line box mends a fault of Qt's: an attribute run that
    // ends where it starts, which Orca reads as one run a character and then drops the last
    // character. It is built only for the Qt releases that have the fault; this shows, with Qt's own
    // interface, that the Qt in use agrees with that bound.
    void qtsOwnLineEdit()
    {
        accessibility::uninstall();
        const auto again = qScopeGuard([] { accessibility::install(); });
        QLineEdit box(QStringLiteral("two words"));
        QAccessibleInterface *own = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(own && own->textInterface());
        int start = -1;
        int end = -1;
        own->textInterface()->attributes(4, &start, &end);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QVERIFY2(start == end, "this Qt gives whole attribute runs: the program's line edit interface can go");
#else
        QVERIFY2(start < end, "this Qt still gives empty attribute runs: the program's line edit interface must stay");
#endif
    }

    void windowsBesideTheAnswers_data()
    {
        QTest::addColumn<stimuli::Id>("opened");
        QTest::addColumn<QString>("how");  // "press", "restored" or "check box"
        QTest::addColumn<bool>("refused"); // the desktop keeps the new window active when asked back
        QTest::addColumn<bool>("keypad");  // the press with Ctrl and the keypad's Enter
        QTest::newRow("a picture window, by a press") << stimuli::Id::Cartoons << "press" << false << false;
        QTest::newRow("a word list, by a press") << stimuli::Id::RandomWords << "press" << false << false;
        QTest::newRow("the other word list, by a press") << stimuli::Id::Confusion << "press" << false << false;
        QTest::newRow("a chart, by a press") << stimuli::Id::ConceptFan << "press" << false << false;
        QTest::newRow("a picture window, by a restored draft")
            << stimuli::Id::Kaleidoscopes << "restored" << false << false;
        QTest::newRow("a word list, by its check box") << stimuli::Id::RandomWords << "check box" << false << false;
        QTest::newRow("a picture window, on a desktop that keeps it active")
            << stimuli::Id::Cartoons << "press" << true << false;
        QTest::newRow("a word list, on a desktop that keeps it active")
            << stimuli::Id::RandomWords << "press" << true << false;
        QTest::newRow("a word list, on a desktop that keeps it active, the keypad's Enter")
            << stimuli::Id::RandomWords << "press" << true << true;
    }

    // A window an exercise opens comes up beside the answers: the main window keeps the keyboard,
    // typing goes on in Idea 1, Ctrl+Return still presses, and the announcement names the window.
    // The test platform, like a Wayland compositor, activates each window it shows: the main window
    // asks for the keyboard back. Where the desktop refuses, what the user types still goes to the
    // answers, and the new window stays as it came. A window the user opens with its check box takes
    // the focus, as asked.
    void windowsBesideTheAnswers()
    {
        QFETCH(stimuli::Id, opened);
        QFETCH(QString, how);
        QFETCH(bool, refused);
        QFETCH(bool, keypad);
        NoticesSaid notices;
        usePath(path("beside.txt"));
        bool recorded = false;
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        int asked = 0; // how often a refusing desktop was asked for the keyboard back
        if (refused)
            testsupport::registry().setAskBack([&asked](QWidget *) { ++asked; });
        const auto askAsUsual =
            qScopeGuard([] { testsupport::registry().setAskBack([](QWidget *asking) { asking->activateWindow(); }); });
        const auto opens = [opened](int number) {
            const catalogue::Exercise *exercise = catalogue::lookup(number);
            return exercise && exercise->kind != catalogue::Kind::Text && exercise->window == opened;
        };
        if (how == QLatin1String("check box")) {
            QTest::mouseClick(get<QCheckBox>("Check7"), Qt::LeftButton);
            QWidget *words = testsupport::registry().find(stimuli::windowOf(opened));
            QVERIFY(words);
            QVERIFY(QTest::qWaitForWindowActive(words));
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::activeWindow(), words);
            return;
        }
        if (how == QLatin1String("restored")) {
            int number = catalogue::kFirst;
            while (!opens(number))
                ++number;
            drafts::MainDraft kept;
            kept.exercise = number;
            kept.path = path("beside.txt");
            const QString told = window->restoreDraft(kept);
            QVERIFY(!told.isEmpty());
        } else {
            get<QCheckBox>("Check2")->click(); // solution exercises, where the windows are
            press();                           // "Start" records nothing
            notices.said.clear();
            for (int tries = 0; tries < 3000 && !opens(numberInCaption()); ++tries) {
                // The activation, the request back and the notice said again, each through the queue.
                for (int pass = 0; pass < 3; ++pass)
                    QCoreApplication::processEvents();
                // One notice for each press, with the focus or, where the main window was not the
                // active one, on its own; said again when the press opened a window (the test platform
                // gives each window it shows the keyboard).
                const catalogue::Exercise *drawn = catalogue::lookup(numberInCaption());
                const bool openedOne = drawn && (drawn->kind == catalogue::Kind::TextThenWindow ||
                                                 drawn->kind == catalogue::Kind::WindowThenText);
                QCOMPARE(notices.said.size(), (tries == 0 ? 0 : 1) + (openedOne ? 1 : 0)); // Start: heard already
                notices.said.clear();
                recorded = true;
                for (int i = 0; i < 5; ++i) {
                    answer(i)->setText(QStringLiteral("x"));
                    answer(i)->setModified(true);
                }
                press();
                notices.heardWithFocus(window);
            }
            QVERIFY2(opens(numberInCaption()), "no press drew an exercise that opens the window");
        }
        QWidget *beside = testsupport::registry().find(stimuli::windowOf(opened));
        QVERIFY(beside);
        QVERIFY(beside->isVisible());
        // The activation, then the request back, each come through the event queue.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), refused ? beside : window.data());
        QCOMPARE(window->focusWidget(), answer(0));
        if (how == QLatin1String("press")) {
            // The window took the keyboard as the test platform showed it, so the notice is said
            // again once the screen reader is done with its events; no other press repeats one.
            QCOMPARE(notices.said, QStringList(recorded ? 2 : 1, session::announced(window))); // Start: heard already
            QVERIFY2(
                session::announced(window).startsWith(
                    (recorded ? QStringLiteral("Recorded. ") : QString()) +
                    QStringLiteral("%1. The %2 window is open. ").arg(window->windowTitle(), beside->windowTitle())),
                qPrintable(session::announced(window)));
            QVERIFY(session::announced(window).endsWith(exercise()));
        }
        auto *words = beside->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        const QString listed = words ? words->toPlainText() : QString();
        // The user types on, and the answer goes where it belongs, whichever window has the keys.
        const int askedBefore = asked;
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("my answer"));
        QCOMPARE(answer(0)->text(), QStringLiteral("my answer"));
        // A desktop that refused is asked again with each key the user types there, while that key
        // is the user's last input.
        if (refused)
            QCOMPARE(asked - askedBefore, int(QStringLiteral("my answer").size()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(window->focusWidget(), answer(1));
        const QString before = window->windowTitle();
        for (int i = 1; i < 5; ++i)
            answer(i)->setText(QStringLiteral("more"));
        QWidget *typedIn = QApplication::focusWidget();
        if (refused) {
            // A screen reader hands each key back to the program a moment later, by which time the
            // desktop may have taken the keyboard from the window for a while: the key still counts.
            QApplication::setActiveWindow(nullptr);
            QCOMPARE(QApplication::activeWindow(), nullptr);
        }
        if (keypad)
            QTest::keyClick(typedIn, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        else
            QTest::keyClick(typedIn, Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(contents(path("beside.txt")).contains("Idea 1 my answer"));
        QVERIFY(before != window->windowTitle() || numberInCaption() > 0);
        if (words)
            QCOMPARE(words->toPlainText(), listed);
    }

    // On a desktop that keeps a window shown beside the answers active, the window is the user's
    // once the user turns to it: a click in it, or a visit to the main window and back.
    void besideWindowIsTheUsersOnceTurnedTo_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("a click in it") << true;
        QTest::newRow("back from the main window") << false;
    }

    void besideWindowIsTheUsersOnceTurnedTo()
    {
        QFETCH(bool, byClick);
        testsupport::registry().setAskBack([](QWidget *) {});
        const auto askAsUsual =
            qScopeGuard([] { testsupport::registry().setAskBack([](QWidget *asking) { asking->activateWindow(); }); });
        testsupport::registry().close(stimuli::windowOf(stimuli::Id::RandomWords));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget *beside = stimuli::open(testsupport::registry(), stimuli::Id::RandomWords, windows::Show::Beside);
        QVERIFY(beside);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), beside);
        auto *words = beside->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
        QVERIFY(words);
        if (byClick) {
            QTest::mouseClick(words->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        } else {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            beside->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(beside));
        }
        QCOMPARE(QApplication::focusWidget(), words);
        const QString listed = words->toPlainText();
        QTest::keyClicks(words, QStringLiteral("mine"));
        QVERIFY(words->toPlainText() != listed);
        QVERIFY(answer(0)->text().isEmpty());
    }

    // (text in the box, offset, kind of piece, which piece: 0 at, -1 before, 1 after -> the piece and where)
    void oneLineBoxesAsAScreenReaderReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("piece");
        QTest::addColumn<int>("start");
        const QString rope = QStringLiteral("a bridge of rope");
        const QString path = QStringLiteral("/tmp/some/ideas.txt");
        const int word = QAccessible::WordBoundary, line = QAccessible::LineBoundary, chr = QAccessible::CharBoundary;
        QTest::newRow("the word at an offset") << rope << 4 << word << 0 << "bridge " << 2;
        QTest::newRow("the word before") << rope << 4 << word << -1 << "a " << 0;
        QTest::newRow("the word after") << rope << 4 << word << 1 << "of " << 9;
        QTest::newRow("the last word") << rope << 16 << word << 0 << "rope" << 12;
        QTest::newRow("no word after the last") << rope << 13 << word << 1 << "" << -1;
        QTest::newRow("a path, at its start") << path << 0 << word << 0 << "/" << 0;
        QTest::newRow("a path, inside a name") << path << 12 << word << 0 << "ideas." << 10;
        QTest::newRow("a path, at its end") << path << 19 << word << 0 << "txt" << 16;
        QTest::newRow("the line at the end") << path << 19 << line << 0 << path << 0;
        QTest::newRow("no line before") << path << 19 << line << -1 << "" << -1;
        QTest::newRow("the last character") << path << 18 << chr << 0 << "t" << 18;
        QTest::newRow("no character at the end") << path << 19 << chr << 0 << "" << -1;
    }

    // A screen reader reads a one-line box whole: one run of attributes covering all of its text
    // (one run per character made Orca drop the last), and words found without ever looping.
    void oneLineBoxesAsAScreenReaderReadsThem()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(int, step);
        QFETCH(QString, piece);
        QFETCH(int, start);
        answer(0)->setText(text);
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(answer(0));
        QVERIFY(box && box->textInterface() && box->editableTextInterface());
        QCOMPARE(box->role(), QAccessible::EditableText);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Idea 1"));
        QCOMPARE(box->text(QAccessible::Value), text);
        QAccessibleTextInterface *reading = box->textInterface();
        QCOMPARE(reading->characterCount(), int(text.size()));
        for (int at : {0, int(text.size()) / 2, int(text.size()) - 1, int(text.size())}) {
            int from = -5, to = -5;
            reading->attributes(at, &from, &to);
            QCOMPARE(from, 0);
            QCOMPARE(to, int(text.size()));
        }
        int from = -5, to = -5;
        const auto type = QAccessible::TextBoundaryType(boundary);
        const QString got = step == 0  ? reading->textAtOffset(offset, type, &from, &to)
                            : step < 0 ? reading->textBeforeOffset(offset, type, &from, &to)
                                       : reading->textAfterOffset(offset, type, &from, &to);
        QCOMPARE(got, piece);
        QCOMPARE(from, start);
        QCOMPARE(to, start < 0 ? -1 : start + int(piece.size()));
    }

    // F6 takes the focus to the exercise, to hear it again; Shift+F6 back to the first empty answer.
    void f6GoesToTheExerciseAndBack()
    {
        usePath(path("f6.txt"));
        press();
        show(7);
        answer(0)->setText(QStringLiteral("first"));
        answer(1)->setText(QStringLiteral("second"));
        answer(4)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(answer(4), Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), get<QPlainTextEdit>("Text1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), answer(2));
        for (int i = 2; i < 5; ++i)
            answer(i)->setText(QStringLiteral("filled"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), answer(0)); // none empty: the first
    }

    // A press leaves nothing behind in the window: ten thousand presses must cost what the first did.
    void pressesLeaveNothingBehind()
    {
        usePath(path("many.txt"));
        const auto pressWithAnswers = [this] {
            show(7);
            typeAnswers({"a", "b", "c", "d", "e"});
            press();
        };
        press();
        pressWithAnswers();
        const int objects = int(window->findChildren<QObject *>().size());
        for (int i = 0; i < 10; ++i)
            pressWithAnswers();
        QCOMPARE(int(window->findChildren<QObject *>().size()), objects);
    }

    void menuFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F10 in an answer") << "Text2" << int(Qt::Key_F10) << int(Qt::NoModifier);
        QTest::newRow("Alt+I in an answer") << "Text2" << int(Qt::Key_I) << int(Qt::AltModifier);
        QTest::newRow("Alt+I in the path box") << "Text7" << int(Qt::Key_I) << int(Qt::AltModifier);
        QTest::newRow("F10 in the log") << "Text8" << int(Qt::Key_F10) << int(Qt::NoModifier);
    }

    // The Info menu opens from the keyboard, and no keystroke meant for it lands in a box.
    void menuFromTheKeyboard()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        get<QLineEdit>("Text7")->setText(QStringLiteral("/home/someone/ideas.txt"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *control = get<QWidget>(qPrintable(box));
        control->setFocus(Qt::TabFocusReason);
        const QString before = get<QLineEdit>("Text7")->text() + log() + answerTexts().join(QLatin1Char('|'));
        QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        auto *info = window->findChild<QMenu *>(QStringLiteral("Help"));
        const bool open = info->isVisible();
        // One Escape closes it and leaves the menu bar, the focus back in the box: left active, the bar
        // kept a screen reader on "Info", and the next F10 or Alt+I opened the menu without a word.
        QTest::keyClick(info, Qt::Key_Escape);
        QCoreApplication::processEvents();
        const bool left = !info->isVisible() && !window->menuBar()->activeAction();
        info->hide();
        QVERIFY(open);
        QVERIFY2(left, "the menu bar stayed active after Escape");
        QCOMPARE(window->focusWidget(), control);
        QCOMPARE(info->title(), QStringLiteral("Info"));
        QCOMPARE(get<QLineEdit>("Text7")->text() + log() + answerTexts().join(QLatin1Char('|')), before);
    }

    void newFileQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("OK: the file is made") << "OK";
        QTest::newRow("Cancel: everything stays") << "Cancel";
    }

    // A press that would make a new ideas file names it first: a stray keystroke in the path box never
    // sends the words somewhere the user did not choose. A file that exists is used without a question.
    void newFileQuestion()
    {
        QFETCH(QString, answer);
        usePath(path("chosen.txt"));
        press();
        show(7);
        typeAnswers({"a", "b", "c", "d", "e"});
        const QString slip = path("chosen.txt") + answer; // a mis-Tab typed into the path box
        get<QLineEdit>("Text7")->setText(slip);
        const QString title = window->windowTitle();

        const auto [question, after] = pressMakingANewFile(answer);
        QCOMPARE(question.title, QStringLiteral("Brightmill"));
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.text, QStringLiteral("Brightmill will keep your ideas in a new file: %1").arg(slip));
        QCOMPARE(question.defaultButton, QStringLiteral("OK"));
        QVERIFY(question.buttons.contains(QStringLiteral("Cancel")));
        QVERIFY(!after.shown);
        if (answer == QLatin1String("OK")) {
            QVERIFY(contents(slip).contains("Idea 5 e"));
            QVERIFY(window->windowTitle().startsWith(QLatin1String("Step ")));
            return;
        }
        QVERIFY(!QFile::exists(slip));
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(answerTexts(), QStringList({"a", "b", "c", "d", "e"}));
        QCOMPARE(log(), QString());
        QCOMPARE(get<QLineEdit>("Text7")->text(), slip);
    }

    // The same question put through prompts that the test answers, with no dialog and no timer: the
    // press is answered Cancel, and nothing changes; pressed again and answered OK, it makes the file and
    // records the exercise in it.
    void newFileAnsweredCancelThenOK()
    {
        usePath(path("before-answered.txt"));
        press();
        show(7);
        typeAnswers({"keep 1", "keep 2", "keep 3", "keep 4", "keep 5"});
        const QString file = path("answered.txt");
        get<QLineEdit>("Text7")->setText(file);
        const QString title = window->windowTitle();

        testsupport::ScriptedPrompts prompts(testsupport::context(), {false, true});
        press();
        QCOMPARE(prompts.kinds(), QStringList{"confirmNewFile"});
        QCOMPARE(prompts.asked().constFirst().text, file);
        QCOMPARE(prompts.asked().constFirst().window, QStringLiteral("Form1"));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(exercise(), QString::fromLatin1(catalogue::lookup(7)->prompt));
        QCOMPARE(answerTexts(), QStringList({"keep 1", "keep 2", "keep 3", "keep 4", "keep 5"}));
        QCOMPARE(log(), QString());
        QCOMPARE(get<QLineEdit>("Text7")->text(), file);

        prompts.forget();
        press();
        QCOMPARE(prompts.kinds(), QStringList{"confirmNewFile"});
        QCOMPARE(prompts.answersLeft(), 0);
        QCOMPARE(prompts.unanswered(), 0);
        const QString difference =
            testsupport::differenceFromGolden(contents(file), QStringLiteral("retried_exercise.txt"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(log().toUtf8(), fixture("retried_exercise.txt").chopped(2));
        QVERIFY2(numberInCaption() >= 1, qPrintable(window->windowTitle()));
        const catalogue::Exercise *drawn = catalogue::lookup(numberInCaption());
        if (!drawn || drawn->kind != catalogue::Kind::SubPrompts)
            QCOMPARE(answerTexts(), QStringList({{}, {}, {}, {}, {}}));
    }

    // After "You must complete all boxes", the first empty box is where the typing goes on.
    void refusedPressLeadsToTheFirstEmptyBox()
    {
        usePath(path("refused.txt"));
        press();
        show(7); // an exercise without sub-prompts: its answer boxes are empty
        for (int i : {0, 1, 3, 4})
            QTest::keyClicks(answer(i), QStringLiteral("filled"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto seen = Modal::answer();
        QTest::keyClick(answer(4), Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(seen->text, kCompleteAll);
        QCOMPARE(window->focusWidget(), answer(2));
    }

    // Tab moves out of a multi-line box like any other, and types no tab character.
    void tabLeavesTheMultiLineBoxes()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const struct {
            const char *box, *next;
        } order[] = {{"Text8", "Check10"}, {"Text1", "Check8"}};
        for (const auto &step : order) {
            auto *box = get<QPlainTextEdit>(step.box);
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), get<QWidget>(step.next));
            QVERIFY(!box->toPlainText().contains(QLatin1Char('\t')));
        }
    }

    // The log keeps its newest record in view, also after a record is taken back.
    void logShowsTheNewestRecord()
    {
        auto *logBox = get<QPlainTextEdit>("Text8");
        usePath(path("scrolling.txt"));
        press();
        for (int n = 0; n < 10; ++n) {
            typeAnswers({"one", "two", "three", "four", "five"});
            press();
        }
        QScrollBar *bar = logBox->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(logBox->cursorRect().bottom() <= logBox->viewport()->height());

        bar->setValue(0);
        typeAnswers({"one", "two", "three", "four", "five"});
        get<QLineEdit>("Text7")->setText(QStringLiteral("/dev/full"));
        QVERIFY(refusedPress().shown);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(log().endsWith(QStringLiteral("----------------------------\r\n")));
    }

    // Every message box is wide enough for its title bar to show "Brightmill" whole.
    void messageBoxesShowTheirTitle()
    {
        auto seen = Modal::answer();
        QTest::mouseClick(get<QCheckBox>("Check9"), Qt::LeftButton); // "Timer disabled"
        QCOMPARE(seen->text, QStringLiteral("Timer disabled"));
        const int title = window->fontMetrics().horizontalAdvance(QStringLiteral("Brightmill"));
        QVERIFY2(seen->size.width() >= title + 150, qPrintable(QString::number(seen->size.width())));
    }

    // The file dialog opens where the file in use is, and a new name without an ending gets ".txt".
    void fileDialogOpensAtTheFileInUse()
    {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("ideas folder")));
        auto *pathBox = get<QLineEdit>("Text7");
        pathBox->setText(dir.filePath(QStringLiteral("ideas folder/current.txt")));
        QString opened;
        QSize size;
        auto seen = Modal::answer([&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files)
                return;
            opened = files->directory().absolutePath();
            size = files->size();
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return;
            name->setText(QStringLiteral("brand new"));
            dialog->accept();
        });
        QTest::mouseClick(get<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(seen->shown);
        QCOMPARE(opened, dir.filePath(QStringLiteral("ideas folder")));
        QVERIFY(size.width() >= 700);
        QCOMPARE(pathBox->text(), dir.filePath(QStringLiteral("ideas folder/brand new.txt")));

        pathBox->clear();
        auto home = Modal::answer([&](QDialog *dialog) {
            if (auto *files = qobject_cast<QFileDialog *>(dialog))
                opened = files->directory().absolutePath();
            dialog->reject();
        });
        QTest::mouseClick(get<QPushButton>("Command2"), Qt::LeftButton);
        QCOMPARE(opened, QDir::homePath());
    }

    // What the hidden entry points offer a screen reader: nothing.
    void hiddenControlsAreNotOnTheAccessibilityBus()
    {
        QStringList names;
        std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
            if (!node)
                return;
            names << node->text(QAccessible::Name);
            for (int i = 0; i < node->childCount(); ++i)
                walk(node->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(window));
        QVERIFY(names.contains(QStringLiteral("Info")));
        QVERIFY(names.contains(QStringLiteral("Cartoons")));
        QVERIFY(!names.contains(QStringLiteral("File")));
        QVERIFY(!names.contains(QStringLiteral("Creative Writing")));
    }

    // A path that starts with "~/" is in the home folder, for the press and for "Open" alike.
    void homeFolderPath()
    {
        auto *pathBox = get<QLineEdit>("Text7");
        pathBox->setText(QStringLiteral("~/from-home.txt"));
        const auto [question, after] = pressMakingANewFile(QStringLiteral("OK"));
        QVERIFY2(question.text.endsWith(QDir::home().filePath(QStringLiteral("from-home.txt"))),
                 qPrintable(question.text));
        QVERIFY(QFile::exists(QDir::home().filePath(QStringLiteral("from-home.txt"))));
        QCOMPARE(pathBox->text(), QStringLiteral("~/from-home.txt"));

        DesktopStandIn desktop;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        QTest::mouseClick(get<QPushButton>("Command4"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.opened.first().toLocalFile(), QDir::home().filePath(QStringLiteral("from-home.txt")));
    }

    // Tab into the path box leaves the path whole: the next key adds to it.
    void tabIntoThePathBoxKeepsThePath()
    {
        auto *pathBox = get<QLineEdit>("Text7");
        pathBox->setText(QStringLiteral("/home/someone/ideas.txt"));
        window->activateWindow();
        answer(4)->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(answer(4), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pathBox);
        QVERIFY(!pathBox->hasSelectedText());
        QCOMPARE(pathBox->cursorPosition(), pathBox->text().size());
        QTest::keyClick(pathBox, Qt::Key_X);
        QCOMPARE(pathBox->text(), QStringLiteral("/home/someone/ideas.txtx"));
    }

    // (what the answer boxes hold when the window closes; whether closing asks first)
    void closingWithAnswersNotRecorded_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("asks");
        QTest::newRow("nothing typed") << "empty" << false;
        QTest::newRow("typed before Start, which empties the boxes") << "typed before start" << false;
        QTest::newRow("typed after an exercise") << "typed" << true;
        QTest::newRow("typed, then recorded") << "recorded" << false;
        QTest::newRow("only the exercise's sub-prompts") << "sub-prompts" << false;
        QTest::newRow("typed after a sub-prompt") << "typed after sub-prompt" << true;
        QTest::newRow("refused as incomplete") << "incomplete" << true;
    }

    // Cancel keeps the window and every answer; Close lets them go, as the user decided.
    void closingWithAnswersNotRecorded()
    {
        QFETCH(QString, state);
        QFETCH(bool, asks);
        usePath(path("closing.txt"));
        if (state == QLatin1String("typed before start")) {
            QTest::keyClicks(answer(2), QStringLiteral("early"));
        } else if (state != QLatin1String("empty")) {
            press();
            show(state.contains(QLatin1String("sub-prompt")) ? 77 : 7);
        }
        if (state == QLatin1String("typed") || state == QLatin1String("recorded"))
            typeAnswers({"a", "b", "c", "d", "e"});
        if (state == QLatin1String("recorded"))
            press();
        if (state == QLatin1String("typed after sub-prompt"))
            QTest::keyClicks(answer(0), QStringLiteral(" mine"));
        if (state == QLatin1String("incomplete")) {
            QTest::keyClicks(answer(0), QStringLiteral("only one"));
            QVERIFY(refusedPress().shown);
        }
        const QStringList before = answerTexts();

        const ModalSeen cancelled = session::closeAnswering(window, QStringLiteral("Cancel"));
        QCOMPARE(cancelled.shown, asks);
        QCOMPARE(bool(window), asks); // Cancel keeps the window open
        if (!asks)
            return;
        QVERIFY(session::isCloseQuestion(cancelled));
        QVERIFY(window->isVisible());
        QCOMPARE(answerTexts(), before);

        QVERIFY(session::closeAnswering(window, QStringLiteral("Close")).shown);
        QVERIFY(!window);
    }

    // A path that cannot be kept for the next start is not dropped in silence.
    void pathThatCannotBeKept()
    {
        const QString store =
            QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brightmill")).fileName();
        QFile::remove(store);
        const auto storeBack = qScopeGuard([store] { QDir(store).removeRecursively(); });
        QVERIFY(QDir().mkpath(store)); // a folder where the settings file should be
        get<QLineEdit>("Text7")->setText(QStringLiteral("/somewhere/new.txt"));
        auto seen = Modal::answer();
        window->close();
        const ModalSeen warning = *seen;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window); // it closes all the same
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QCOMPARE(warning.title, QStringLiteral("Brightmill"));
        QVERIFY2(warning.text.contains(store), qPrintable(warning.text));
        QVERIFY2(warning.text.contains(QLatin1String("directory")), qPrintable(warning.text));
    }

    void pathIsKeptAcrossRestarts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a path") << "/home/someone/My Ideas/ideas 'one'.txt";
        QTest::newRow("emptied") << "";
    }

    void pathIsKeptAcrossRestarts()
    {
        QFETCH(QString, typed);
        get<QLineEdit>("Text7")->setText(QStringLiteral("something before"));
        closeWindow();
        openWindow();
        QCOMPARE(get<QLineEdit>("Text7")->text(), QStringLiteral("something before"));
        auto *pathBox = get<QLineEdit>("Text7");
        pathBox->selectAll();
        QTest::keyClick(pathBox, Qt::Key_Delete);
        QTest::keyClicks(pathBox, typed);
        closeWindow();
        openWindow();
        QCOMPARE(get<QLineEdit>("Text7")->text(), typed);
    }

    void chooseAFile()
    {
        auto *pathBox = get<QLineEdit>("Text7");
        pathBox->setText(QStringLiteral("kept when cancelled"));
        auto cancelled = Modal::answer([](QDialog *dialog) { dialog->reject(); });
        QTest::mouseClick(get<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(cancelled->shown);
        QCOMPARE(pathBox->text(), QStringLiteral("kept when cancelled"));

        // A name of a file that does not exist yet is accepted.
        const QString chosen = path("chosen-new.txt");
        QStringList filters;
        auto accepted = Modal::answer([&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files)
                return;
            filters = files->nameFilters();
            files->selectFile(chosen);
            dialog->accept(); // as the dialog's Open button does
        });
        QTest::mouseClick(get<QPushButton>("Command2"), Qt::LeftButton);
        QVERIFY(accepted->shown);
        QCOMPARE(accepted->objectName, QStringLiteral("CommonDialog1"));
        QCOMPARE(filters, QStringList({"Text files (*.txt)"}));
        QCOMPARE(pathBox->text(), chosen);
        QVERIFY(!QFile::exists(chosen));

        // ".txt" goes on a new name without an ending, never on a file that exists under its own name.
        QVERIFY(QFile(path("notes")).open(QIODevice::WriteOnly));
        const std::pair<const char *, const char *> names[] = {{"notes", "notes"}, {"fresh", "fresh.txt"}};
        for (const auto &[typed, kept] : names) {
            auto picked = Modal::answer([&](QDialog *dialog) {
                if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                    files->selectFile(path(typed));
                    dialog->accept();
                }
            });
            QTest::mouseClick(get<QPushButton>("Command2"), Qt::LeftButton);
            QVERIFY(picked->shown);
            QCOMPARE(pathBox->text(), path(kept));
        }
    }

    void openHandsTheFileToTheDesktop()
    {
        const ModalSeen nothing = [&] {
            auto seen = Modal::answer();
            QTest::mouseClick(get<QPushButton>("Command4"), Qt::LeftButton);
            return *seen;
        }();
        QCOMPARE(nothing.text, QStringLiteral("Nothing to open"));
        QCOMPARE(nothing.icon, QMessageBox::Information);
        QCOMPARE(nothing.title, QStringLiteral("Brightmill"));

        // A file not made yet: nothing to hand over, and the user learns when it will be made.
        const QString odd = path("it's \"odd\"; $(touch pwned) `x` & y.txt");
        get<QLineEdit>("Text7")->setText(odd);
        const ModalSeen notYet = [&] {
            auto seen = Modal::answer();
            QTest::mouseClick(get<QPushButton>("Command4"), Qt::LeftButton);
            return *seen;
        }();
        QCOMPARE(notYet.icon, QMessageBox::Information);
        QCOMPARE(notYet.text,
                 QStringLiteral("There is no ideas file at %1 yet. It is made at the first press.").arg(odd));
        QVERIFY(!QFile::exists(odd));

        QVERIFY(QFile(odd).open(QIODevice::WriteOnly));
        DesktopStandIn desktop;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
        QTest::mouseClick(get<QPushButton>("Command4"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(desktop.opened.size(), 1);
        QCOMPARE(desktop.opened.first().toLocalFile(), odd);
        QVERIFY(!QFile::exists(path("pwned")));

        // With no program to open it (the test platform has none), the user is told so.
        const ModalSeen failed = [&] {
            auto seen = Modal::answer();
            QTest::mouseClick(get<QPushButton>("Command4"), Qt::LeftButton);
            return *seen;
        }();
        QCOMPARE(failed.icon, QMessageBox::Warning);
        QVERIFY2(failed.text.contains(odd), qPrintable(failed.text));
    }
};

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
