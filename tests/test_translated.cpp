// The windows with a translation loaded: every text they show comes from it, whatever table or
// message it starts in, and the ideas file receives what the window showed, its own words ("Idea 1",
// the dashes) as they are. The translation here puts each text in brackets.

#include "app/form1.h"
#include "catalogue/catalogue.h"
#include "core/layout.h"
#include "info/form2.h"
#include "modal.h"
#include "session.h"
#include "stimuli/stimuli.h"
#include "testsupport/windows.h"
#include "workshop/form15.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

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
        QWidget *confusion = testsupport::registry().find(windows::Id::Form6);
        QWidget *cartoons = testsupport::registry().find(windows::Id::Form3);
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

QTEST_MAIN(TestTranslated)
#include "test_translated.moc"
