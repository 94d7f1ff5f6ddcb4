// The stimulus windows: how they open and close, how the main window's check
// boxes follow them, and what the galleries, charts and word lists show.

#include "app/form1.h"
#include "app/language.h"
#include "catalogue/catalogue.h"
#include "core/settingsstore.h"
#include "ui/layout.h"
#include "modal.h"
#include "session.h"
#include "stimuli/layouts.h"
#include "stimuli/stimuli.h"
#include "stimuli/wordlists.h"
#include "testsupport/windows.h"
#include "workshop/form15.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

using stimuli::Id;

Q_DECLARE_METATYPE(stimuli::Id)

namespace {

enum class Before { ClosedClear, OpenTicked, OpenClear };
enum class Action { UserToggle, ScreenReaderToggle, WindowCloses, ExerciseOpens };

struct Box {
    const char *name;
    Id window;
    bool opensOnEveryToggle;
};

// The main window's stimulus boxes, apart from the push button "Increasing Creative Output".
const Box kBoxes[] = {
    {"Check4", Id::Cartoons, false},   {"Check5", Id::Environments, true}, {"Check6", Id::Animals, true},
    {"Check7", Id::RandomWords, true}, {"Check8", Id::Confusion, true},    {"Check10", Id::People, false},
    {"Check11", Id::Texture, false},   {"Check12", Id::Light, false},      {"Check13", Id::Kaleidoscopes, true},
};

const Id kAllWindows[] = {Id::Cartoons,      Id::Environments, Id::Animals,      Id::Confusion,
                          Id::RandomWords,   Id::People,       Id::Texture,      Id::Light,
                          Id::Kaleidoscopes, Id::ConceptFan,   Id::InsightChart, Id::Themes};

QWidget *openWindow(Id id)
{
    return testsupport::shownWindow(id);
}

// What a press of the main button does to each window a user can have open beside it: the Read Me and
// the stimulus windows an exercise can open close, so that the next exercise starts with none; the
// insight chart, which the user keeps open beside the exercises, and the workshop stay. Written out
// here rather than taken from the program's tables, so that a wrong row there shows.
struct AtAPress {
    const char *window; // its name
    bool staysOpen;
};

const AtAPress kAtAPress[] = {
    {"Form2", false},  // Read Me
    {"Form3", false},  // Cartoons
    {"Form4", false},  // Environments
    {"Form5", false},  // Animals
    {"Form6", false},  // Confusion
    {"Form7", false},  // Random Words
    {"Form8", false},  // People
    {"Form9", false},  // Texture
    {"Form10", false}, // Light
    {"Form11", false}, // Kaleidoscopes
    {"Form12", false}, // the concept fan
    {"Form13", true},  // the insight chart
    {"Form14", false}, // themes
    {"Form15", true},  // the workshop
};

// Whether a window of that name is on the screen.
bool onScreen(const QString &name)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [&name](const QWidget *window) { return window->isVisible() && window->objectName() == name; });
}

using testsupport::settle;

} // namespace

class TestStimuli : public QObject, testsupport::Controls
{
    Q_OBJECT

    QTemporaryDir dir;
    QPointer<Form1> main;

    QWidget *inView() const override { return main; }

    void click(const char *name)
    {
        QTest::mouseClick(get<QCheckBox>(name), Qt::LeftButton);
        settle(); // activation reaches the window through the event queue
    }

    // What a screen reader's Toggle action does; the click it stands for comes from the event loop.
    static void toggleForScreenReader(QCheckBox *box)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible && accessible->actionInterface());
        QCOMPARE(accessible->role(), QAccessible::CheckBox);
        QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        settle();
    }

    void activateMain()
    {
        main->activateWindow();
        settle();
    }

private Q_SLOTS:
    void initTestCase() { session::start(dir); }

    void init() { main = session::openMainWindow(); }

    void cleanup()
    {
        for (Id id : kAllWindows) {
            if (QWidget *window = openWindow(id))
                window->close();
        }
        for (windows::Id id : {windows::Id::Form2, windows::Id::Form15})
            testsupport::registry().close(id);
        if (main)
            main->close();
        settle();
    }

    // Each (window, check box) pair moves as the state table says.
    void boxFollowsItsWindow_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<Before>("before");
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("openAfter");
        QTest::addColumn<bool>("tickedAfter");
        QTest::addColumn<bool>("inFront");
        for (int i = 0; i < int(std::size(kBoxes)); ++i) {
            const Box &box = kBoxes[i];
            const bool every = box.opensOnEveryToggle;
            auto row = [&](const char *what) {
                return &QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(box.name), QLatin1String(what))));
            };
            *row("closed, toggled") << i << Before::ClosedClear << Action::UserToggle << true << true << true;
            *row("open ticked, toggled") << i << Before::OpenTicked << Action::UserToggle << true << false << every;
            *row("open clear, toggled") << i << Before::OpenClear << Action::UserToggle << true << true << true;
            // Ticked through the accessibility bus, as a screen reader does: exactly as a click.
            *row("closed, toggled by a screen reader")
                << i << Before::ClosedClear << Action::ScreenReaderToggle << true << true << true;
            *row("open ticked, toggled by a screen reader")
                << i << Before::OpenTicked << Action::ScreenReaderToggle << true << false << every;
            *row("open ticked, closed") << i << Before::OpenTicked << Action::WindowCloses << false << false << false;
            *row("open clear, closed") << i << Before::OpenClear << Action::WindowCloses << false << false << false;
            *row("closed, an exercise opens it")
                << i << Before::ClosedClear << Action::ExerciseOpens << true << false << true;
        }
    }

    void boxFollowsItsWindow()
    {
        QFETCH(int, box);
        QFETCH(Before, before);
        QFETCH(Action, action);
        QFETCH(bool, openAfter);
        QFETCH(bool, tickedAfter);
        QFETCH(bool, inFront);
        const Box &entry = kBoxes[box];
        auto *check = get<QCheckBox>(entry.name);

        if (before == Before::OpenTicked)
            click(entry.name);
        if (before == Before::OpenClear)
            stimuli::open(testsupport::registry(), entry.window);
        QCOMPARE(openWindow(entry.window) != nullptr, before != Before::ClosedClear);
        QCOMPARE(check->isChecked(), before == Before::OpenTicked);
        QWidget *first = openWindow(entry.window);
        activateMain();

        switch (action) {
        case Action::UserToggle:
            click(entry.name);
            break;
        case Action::ScreenReaderToggle:
            toggleForScreenReader(check);
            break;
        case Action::WindowCloses:
            openWindow(entry.window)->close();
            break;
        case Action::ExerciseOpens:
            stimuli::open(testsupport::registry(), entry.window);
            break;
        }
        settle();

        QWidget *window = openWindow(entry.window);
        QCOMPARE(window != nullptr, openAfter);
        QCOMPARE(check->isChecked(), tickedAfter);
        if (first && window)
            QCOMPARE(window, first); // never a second instance
        if (window)
            QCOMPARE(QApplication::activeWindow() == window, inFront);
    }

    // The other boxes with a reaction of their own answer a screen reader's Toggle as a click too.
    void otherBoxesToggledByAScreenReader()
    {
        // "Set Timer" asks for the minutes.
        auto prompt = Modal::answer([](QDialog *dialog) { dialog->reject(); });
        toggleForScreenReader(get<QCheckBox>("Check3"));
        QVERIFY(prompt->shown);
        QVERIFY(get<QTimer>("Timer1")->isActive());

        // "Cancel Timer" stops it, says so and clears itself.
        auto disabled = Modal::answer();
        toggleForScreenReader(get<QCheckBox>("Check9"));
        QCOMPARE(disabled->text, QStringLiteral("Timer disabled"));
        QVERIFY(!get<QTimer>("Timer1")->isActive());
        QVERIFY(!get<QCheckBox>("Check9")->isChecked());

        // "Increasing Creative Output" opens the insight chart and never stays ticked.
        toggleForScreenReader(get<QCheckBox>("Check14"));
        QVERIFY(openWindow(Id::InsightChart));
        QVERIFY(!get<QCheckBox>("Check14")->isChecked());

        // The workshop's own "People" box opens the People window.
        main->findChild<QAction *>(QStringLiteral("CreativeWriting"))->trigger();
        QWidget *workshop = testsupport::registry().find(windows::Id::Form15);
        QVERIFY(workshop);
        toggleForScreenReader(session::child<QCheckBox>(workshop, "Check10"));
        QVERIFY(openWindow(Id::People));
        workshop->close();
    }

    // Ctrl+W closes the active secondary window, which clears its check box as any closing does.
    void ctrlWClosesTheActiveWindow()
    {
        click("Check4");
        QWidget *cartoons = openWindow(Id::Cartoons);
        QVERIFY(cartoons);
        cartoons->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(cartoons));
        QTest::keyClick(cartoons, Qt::Key_W, Qt::ControlModifier);
        settle();
        QVERIFY(!openWindow(Id::Cartoons));
        QVERIFY(!get<QCheckBox>("Check4")->isChecked());

        // The main window is no secondary window: Ctrl+W there closes nothing.
        activateMain();
        QTest::keyClick(get<QPushButton>("Command1"), Qt::Key_W, Qt::ControlModifier);
        settle();
        QVERIFY(main && main->isVisible());
    }

    // Window exercises open their window, beside the main window, and touch no check box.
    void exercisesOpenTheirWindows_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Id>("window");
        QTest::newRow("151, window first") << 151 << Id::Cartoons;
        QTest::newRow("181") << 181 << Id::Confusion;
        QTest::newRow("182, same prompt as 181") << 182 << Id::RandomWords;
        QTest::newRow("225") << 225 << Id::ConceptFan;
        QTest::newRow("302") << 302 << Id::Themes;
    }

    void exercisesOpenTheirWindows()
    {
        QFETCH(int, number);
        QFETCH(Id, window);
        auto *exerciseBox = get<QPlainTextEdit>("Text1");
        catalogue::present(testsupport::registry(), number,
                           {exerciseBox,
                            {get<QLineEdit>("Text2"), get<QLineEdit>("Text3"), get<QLineEdit>("Text4"),
                             get<QLineEdit>("Text5"), get<QLineEdit>("Text6")}});
        // The test platform activates each window it shows, as a Wayland compositor may; the main
        // window then asks for the keyboard back. Each comes through the event queue.
        settle();
        settle();
        QVERIFY(openWindow(window));
        // Beside the answers: the main window keeps the focus.
        QVERIFY(openWindow(window)->isVisible());
        QCOMPARE(QApplication::activeWindow(), main.data());
        QCOMPARE(exerciseBox->toPlainText(), QString::fromLatin1(catalogue::lookup(number)->prompt));
        for (const Box &box : kBoxes)
            QVERIFY(!get<QCheckBox>(box.name)->isChecked());
        if (number == 182)
            QCOMPARE(catalogue::lookup(181)->prompt, catalogue::lookup(182)->prompt);
    }

    void wordListsOpenAfresh_data()
    {
        QTest::addColumn<Id>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("golden"); // the fixed text, word for word
        QTest::newRow("Confusion") << Id::Confusion << "Confusion" << QSize(508, 316) << QRect(8, 8, 489, 297)
                                   << "confusion.txt";
        QTest::newRow("Random Words") << Id::RandomWords << "Random Words" << QSize(468, 320) << QRect(8, 8, 449, 305)
                                      << "random_words.txt";
    }

    // The fixed text, the caret at its start and the focus in the box; edits go with the window.
    void wordListsOpenAfresh()
    {
        QFETCH(Id, id);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QFETCH(QRect, box);
        QFETCH(QString, golden);
        const QString text = QString::fromUtf8(testsupport::contents(QStringLiteral(FIXTURES_DIR "/") + golden));
        QVERIFY(!text.isEmpty());
        for (int opening = 0; opening < 2; ++opening) {
            stimuli::open(testsupport::registry(), id);
            settle();
            QWidget *window = openWindow(id);
            QCOMPARE(window->windowTitle(), caption);
            QCOMPARE(window->size(), size);
            auto *words = window->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
            QCOMPARE(words->geometry(), box);
            QCOMPARE(ui::boxText(words), text);
            QCOMPARE(QApplication::focusWidget(), words);
            QCOMPARE(words->textCursor().position(), 0);
            QVERIFY(!words->textCursor().hasSelection());
            QCOMPARE(words->verticalScrollBar()->value(), 0);
            QCOMPARE(words->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(words->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QVERIFY(!words->isReadOnly());
            // Tab types nothing into the list: it moves on, as in every other box (alone in its
            // window, the list keeps the focus).
            for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab})
                QTest::keyClick(words, key);
            QCOMPARE(ui::boxText(words), text);
            words->selectAll();
            QTest::keyClick(words, Qt::Key_Delete);
            QCOMPARE(words->toPlainText(), QString());
            window->close();
            settle();
        }
    }

    void increasingCreativeOutputIsAPushButton()
    {
        click("Check14");
        QWidget *chart = openWindow(Id::InsightChart);
        QVERIFY(chart);
        QCOMPARE(chart->windowTitle(), QStringLiteral("The process leading to insight, aha! or eureka"));
        QVERIFY(!get<QCheckBox>("Check14")->isChecked());
        activateMain();
        click("Check14");
        QCOMPARE(openWindow(Id::InsightChart), chart);
        QCOMPARE(QApplication::activeWindow(), chart);
        QVERIFY(!get<QCheckBox>("Check14")->isChecked());
    }

    void tickingAWindowAnExerciseOpenedBringsItToTheFront()
    {
        stimuli::open(testsupport::registry(), Id::Texture);
        QWidget *texture = openWindow(Id::Texture);
        activateMain();
        click("Check11");
        QCOMPARE(openWindow(Id::Texture), texture);
        QCOMPARE(QApplication::activeWindow(), texture);
        QVERIFY(get<QCheckBox>("Check11")->isChecked());
    }

    // Every press, a refused one too, closes the Read Me and the stimulus windows but the insight
    // chart, and leaves the workshop open (kAtAPress).
    void pressClosesTheWindowsOfTheLastExercise_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("refused press") << true;
        QTest::newRow("press that draws") << false;
    }

    void pressClosesTheWindowsOfTheLastExercise()
    {
        QFETCH(bool, refused);
        // Every window open, each as the user opens it: only an exercise opens the concept fan and themes.
        QTest::mouseClick(get<QPushButton>("Command5"), Qt::LeftButton);
        for (const Box &box : kBoxes)
            click(box.name);
        click("Check14");
        for (Id id : {Id::ConceptFan, Id::Themes})
            stimuli::open(testsupport::registry(), id);
        main->findChild<QAction *>(QStringLiteral("CreativeWriting"))->trigger();
        settle();
        for (const AtAPress &window : kAtAPress)
            QVERIFY2(onScreen(QLatin1String(window.window)), window.window);
        for (Id id : kAllWindows)
            QVERIFY(openWindow(id));

        if (refused) {
            auto seen = Modal::answer();
            QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton);
            QVERIFY(seen->shown);
        } else {
            const QString ideas = dir.filePath(QStringLiteral("ideas.txt"));
            QFile(ideas).open(QIODevice::WriteOnly); // chosen before: no question about a new file
            get<QLineEdit>("Text7")->setText(ideas);
            QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton);
        }
        settle();
        // A drawn exercise may open its own window afresh, after the others have closed.
        Id opened = Id::None;
        if (!refused)
            opened = catalogue::lookup(main->windowTitle().mid(5).toInt())->window;
        const QString reopened =
            opened == Id::None ? QString() : QStringLiteral("Form%1").arg(int(stimuli::windowOf(opened)));
        for (const AtAPress &window : kAtAPress) {
            const QString name = QLatin1String(window.window);
            QVERIFY2(onScreen(name) == (window.staysOpen || name == reopened),
                     qPrintable(name + (onScreen(name) ? QStringLiteral(" is open") : QStringLiteral(" is closed"))));
        }
        for (Id id : kAllWindows)
            QCOMPARE(openWindow(id) != nullptr, id == Id::InsightChart || id == opened);
        for (const Box &box : kBoxes)
            QVERIFY2(!get<QCheckBox>(box.name)->isChecked(), box.name);
    }

    // People has a box in the main window and one in the workshop; its closing clears both,
    // and a workshop that is not open is left alone.
    void closingPeopleClearsBothBoxes()
    {
        Form15 *workshop = Form15::open(testsupport::context(), [] { return QString(); });
        QPointer<QWidget> alive = workshop;
        auto *workshopPeople = session::child<QCheckBox>(workshop, "Check10");

        click("Check10");
        workshopPeople->setChecked(true);
        openWindow(Id::People)->close();
        QVERIFY(!get<QCheckBox>("Check10")->isChecked());
        QVERIFY(!workshopPeople->isChecked());

        workshop->close();
        settle();
        QVERIFY(!alive);
        click("Check10");
        openWindow(Id::People)->close();
        settle();
        QVERIFY(!testsupport::registry().find(windows::Id::Form15));
    }

    // Closing the main window leaves the galleries open; closing one afterwards clears nothing.
    void galleriesOutliveTheMainWindow()
    {
        click("Check4");
        stimuli::open(testsupport::registry(), Id::ConceptFan);
        main->close();
        settle();
        QVERIFY(!main);
        QWidget *cartoons = openWindow(Id::Cartoons);
        QVERIFY(cartoons);
        QVERIFY(openWindow(Id::ConceptFan));
        cartoons->close();
        settle();
        QVERIFY(!openWindow(Id::Cartoons));
        QVERIFY(!testsupport::registry().find(windows::Id::Form1));
    }

    void windowsShowTheirLayout_data()
    {
        QTest::addColumn<Id>("id");
        for (const stimuli::PictureLayout &layout : stimuli::pictureLayouts())
            QTest::newRow(layout.caption) << layout.id;
    }

    void windowsShowTheirLayout()
    {
        QFETCH(Id, id);
        const stimuli::PictureLayout &layout = *stimuli::pictureLayout(id);
        stimuli::open(testsupport::registry(), id);
        QWidget *window = openWindow(id);
        QCOMPARE(window->objectName(), QStringLiteral("Form%1").arg(int(stimuli::windowOf(id))));
        QCOMPARE(window->windowTitle(), QString::fromLatin1(layout.caption));
        QCOMPARE(window->size(), QSize(ui::twips(layout.clientWidth), ui::twips(layout.clientHeight)));
        QVERIFY(!window->parentWidget());
        QVERIFY(!window->windowIcon().isNull());
        const int border = layout.style == stimuli::BoxStyle::Gallery ? 1 : 2;
        for (std::size_t i = 0; i < layout.count; ++i) {
            const stimuli::PictureBox &entry = layout.boxes[i];
            auto *box = window->findChild<QWidget *>(QString::fromLatin1(entry.box));
            QVERIFY2(box, entry.box);
            QCOMPARE(box->geometry(), QRect(ui::twips(entry.left), ui::twips(entry.top), ui::twips(entry.width),
                                            ui::twips(entry.height)));
            QVERIFY(!box->accessibleName().isEmpty());

            // The picture is drawn at its own size from the inner corner and cut at the inner edges.
            const QImage picture(stimuli::picturePath(layout, entry));
            const QImage shown = box->grab().toImage();
            const QRect inner = QRect(QPoint(0, 0), box->size()).adjusted(border, border, -border, -border);
            const QPoint probes[] = {{0, 0},
                                     {std::min(picture.width(), inner.width()) - 1, 0},
                                     {0, std::min(picture.height(), inner.height()) - 1}};
            for (QPoint probe : probes) {
                const QRgb expected = picture.pixel(probe);
                if (qAlpha(expected) == 255)
                    QCOMPARE(QColor(shown.pixel(inner.topLeft() + probe)), QColor(expected));
            }
        }
    }

    // In a collage the box listed earlier lies on top of a later one it overlaps.
    void collageStacking()
    {
        stimuli::open(testsupport::registry(), Id::Cartoons);
        QWidget *window = openWindow(Id::Cartoons);
        // Picture24 (first) overlaps Picture13 (twelfth) at (3840..4995, 3360..3975) twips.
        const QPoint overlap(ui::twips(4700), ui::twips(3400));
        QCOMPARE(window->childAt(overlap)->objectName(), QStringLiteral("Picture24"));
        const QPoint corner(ui::twips(120) + 1, ui::twips(120) + 1);
        QCOMPARE(window->childAt(corner)->objectName(), QStringLiteral("Picture11"));
    }

    // Every embedded picture is what the manifest says: format, size, frames, transparency.
    void manifest_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("transparent");
        for (const stimuli::PictureLayout &layout : stimuli::pictureLayouts()) {
            for (std::size_t i = 0; i < layout.count; ++i) {
                const stimuli::PictureBox &box = layout.boxes[i];
                QStringList languages{QString()};
                if (box.words) // a chart, drawn in each language
                    languages += language::shipped();
                for (const QString &language : languages) {
                    const QString path = stimuli::picturePath(layout, box, 1, language);
                    QTest::newRow(qPrintable(path)) << path << int(box.format)
                                                    << QSize(box.pixelWidth, box.pixelHeight) << box.frames
                                                    << box.transparent;
                }
            }
        }
    }

    void manifest()
    {
        QFETCH(QString, path);
        QFETCH(int, format);
        QFETCH(QSize, size);
        QFETCH(int, frames);
        QFETCH(bool, transparent);
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray(format == int(stimuli::Format::Jpeg) ? "jpeg" : "gif"));
        QCOMPARE(reader.size(), size);
        QCOMPARE(reader.imageCount(), frames);
        const QImage first = reader.read();
        QVERIFY(!first.isNull());
        QCOMPARE(first.hasAlphaChannel(), transparent);
    }

    void chartsAreCutToTheirBoxes_data()
    {
        QTest::addColumn<Id>("id");
        QTest::addColumn<int>("cutRight");
        QTest::addColumn<int>("cutBottom");
        QTest::newRow("insight chart") << Id::InsightChart << 19 << 83;
        QTest::newRow("concept fan") << Id::ConceptFan << 5 << 1;
        QTest::newRow("themes") << Id::Themes << 5 << 37;
    }

    void chartsAreCutToTheirBoxes()
    {
        QFETCH(Id, id);
        QFETCH(int, cutRight);
        QFETCH(int, cutBottom);
        const stimuli::PictureLayout &layout = *stimuli::pictureLayout(id);
        QCOMPARE(layout.style, stimuli::BoxStyle::Chart);
        const stimuli::PictureBox &box = layout.boxes[0];
        QCOMPARE(box.pixelWidth - (ui::twips(box.width) - 4), cutRight);
        QCOMPARE(box.pixelHeight - (ui::twips(box.height) - 4), cutBottom);
    }

    void galleriesDoNotRepeatAPicture()
    {
        for (const stimuli::PictureLayout &layout : stimuli::pictureLayouts()) {
            QSet<QByteArray> seen;
            for (std::size_t i = 0; i < layout.count; ++i) {
                QFile file(stimuli::picturePath(layout, layout.boxes[i]));
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                QVERIFY2(!seen.contains(bytes), layout.boxes[i].box);
                seen.insert(bytes);
            }
        }
    }
};

QTEST_MAIN(TestStimuli)
#include "test_stimuli.moc"
