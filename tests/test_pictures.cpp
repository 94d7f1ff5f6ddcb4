// The picture windows on a high-DPI screen and under a dark colour scheme, and what a screen
// reader is told of them. Every window in this test is on a screen of two device pixels to a
// pixel, as at 200% scaling.

#include "app/form1.h"
#include "app/language.h"
#include "ui/contrast.h"
#include "ui/dialogs.h"
#include "ui/layout.h"
#include "info/form2.h"
#include "session.h"
#include "stimuli/layouts.h"
#include "stimuli/stimuli.h"
#include "testsupport/windows.h"
#include "workshop/form15.h"

#include <QAccessible>
#include <QApplication>
#include <QDirIterator>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using stimuli::Id;

Q_DECLARE_METATYPE(stimuli::Id)

namespace {

constexpr qreal kRatio = 2;

QWidget *openWindow(Id id)
{
    stimuli::open(testsupport::registry(), id);
    return testsupport::shownWindow(id);
}

using testsupport::settle;

// A picture's pixels as a gallery box shows them: transparent pixels on white. (An @2x file is
// read with a device pixel ratio of 2, and would be drawn at half its size.)
QImage onWhite(QImage picture)
{
    picture.setDevicePixelRatio(1);
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture);
    return shown;
}

// The mean difference of the colour channels where b, moved by shift, overlaps a.
double meanDifference(const QImage &a, const QImage &b, QPoint shift)
{
    const QRect overlap = a.rect() & b.rect().translated(shift);
    double sum = 0;
    for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
        for (int x = overlap.left(); x <= overlap.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x - shift.x(), y - shift.y());
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * overlap.width() * overlap.height());
}

// Pixels compared as they are drawn: a fully transparent pixel is transparent, whatever its colour.
QImage premultiplied(const QImage &image)
{
    QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    converted.setDevicePixelRatio(1);
    return converted;
}

// The boxes of the two collages as a screen reader lists them, row by row from the top left.
// A box joins a row while its top lies above the middle of the row's first box.
const QStringList kCartoonsReadingOrder = {
    // clang-format off
    "Picture11", "Picture1", "Picture3", "Picture9", "Picture20", "Picture2", "Picture15", "Picture21",
    "Picture4", "Picture5", "Picture6", "Picture16", "Picture24", "Picture23", "Picture22",
    "Picture8", "Picture10", "Picture13", "Picture12", "Picture7",
    "Picture17", "Picture19", "Picture14",
    // clang-format on
};
const QStringList kAnimalsReadingOrder = {
    // clang-format off
    "Picture1", "Picture3", "Picture5", "Picture6", "Picture7",
    "Picture8", "Picture9", "Picture10", "Picture11", "Picture12",
    "Picture13", "Picture20", "Picture16", "Picture18", "Picture19", "Picture22",
    "Picture23", "Picture17", "Picture21",
    // clang-format on
};

// A picture window's boxes as a screen reader lists them and the keyboard takes them.
QStringList readingOrder(const stimuli::PictureLayout &layout)
{
    if (layout.id == Id::Cartoons)
        return kCartoonsReadingOrder;
    if (layout.id == Id::Animals)
        return kAnimalsReadingOrder;
    // The grid galleries' tables run row by row.
    QStringList order;
    for (std::size_t i = 0; i < layout.count; ++i)
        order << QString::fromLatin1(layout.boxes[i].box);
    return order;
}

// The boxes drawn once for each language: the charts, whose words are written in.
bool drawnPerLanguage(const stimuli::PictureBox &box)
{
    return box.words != nullptr;
}

// The pixels of a box's @2x picture that the box, grabbed at a ratio of 2, does not show as they
// are, from its inner corner and cut at its inner edges; transparent pixels show white.
int pixelsNotShown(QWidget *box, const QImage &picture, int border)
{
    const QImage shown = box->grab().toImage();
    if (shown.devicePixelRatio() != kRatio || shown.size() != box->size() * kRatio)
        return -1;
    const QRect inner = shown.rect().adjusted(border, border, -border, -border);
    const QSize visible = picture.size().boundedTo(inner.size());
    int wrong = 0;
    for (int y = 0; y < visible.height(); ++y) {
        for (int x = 0; x < visible.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const QRgb expected = qAlpha(pixel) == 255 ? pixel : qRgb(255, 255, 255);
            if (QColor(shown.pixel(inner.topLeft() + QPoint(x, y))) != QColor(expected))
                ++wrong;
        }
    }
    return wrong;
}

// The manifest's entry for a box of the layout.
const stimuli::PictureBox &entryOf(const stimuli::PictureLayout &layout, const QString &box)
{
    const auto entry = std::find_if(layout.boxes, layout.boxes + layout.count,
                                    [&](const stimuli::PictureBox &each) { return box == QLatin1String(each.box); });
    if (entry == layout.boxes + layout.count)
        qFatal("no box %s in %s", qPrintable(box), layout.caption);
    return *entry;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QPalette scheme;

private Q_SLOTS:
    void initTestCase()
    {
        session::start(dir);
        scheme = QApplication::palette();
        QCOMPARE(qApp->devicePixelRatio(), kRatio);
    }

    void cleanup()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows)
            window->close();
        settle();
        QApplication::setPalette(scheme);
    }

    // Each picture has its @2x file: the same format, twice the size, the same transparency, and
    // the same content in the same place, so that a box shows the same part of it.
    void twiceSizeFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("twiceSize");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("transparent");
        for (const stimuli::PictureLayout &layout : stimuli::pictureLayouts()) {
            for (std::size_t i = 0; i < layout.count; ++i) {
                const stimuli::PictureBox &box = layout.boxes[i];
                const QString path = stimuli::picturePath(layout, box);
                QTest::newRow(qPrintable(path)) << path << stimuli::picturePath(layout, box, 2)
                                                << QSize(box.pixelWidth, box.pixelHeight) << box.transparent;
                if (!drawnPerLanguage(box))
                    continue;
                for (const QString &language : language::shipped()) {
                    const QString drawn = stimuli::picturePath(layout, box, 1, language);
                    QTest::newRow(qPrintable(drawn)) << drawn << stimuli::picturePath(layout, box, 2, language)
                                                     << QSize(box.pixelWidth, box.pixelHeight) << box.transparent;
                }
            }
        }
    }

    void twiceSizeFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, twiceSize);
        QFETCH(QSize, size);
        QFETCH(bool, transparent);
        QImageReader reader(twiceSize);
        QCOMPARE(reader.format(), QImageReader(path).format());
        QCOMPARE(reader.size(), size * 2);
        const QImage large = reader.read();
        QVERIFY(!large.isNull());
        QCOMPARE(large.hasAlphaChannel(), transparent);

        // Brought down to the picture's own size, it matches the picture better than it would
        // one pixel off in any direction.
        const QImage picture = onWhite(QImage(path));
        const QImage reduced = onWhite(large).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double inPlace = meanDifference(picture, reduced, QPoint(0, 0));
        for (QPoint shift : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const double shifted = meanDifference(picture, reduced, shift);
            QVERIFY2(inPlace < shifted, qPrintable(QStringLiteral("%1 in place, %2 shifted by (%3, %4)")
                                                       .arg(inPlace)
                                                       .arg(shifted)
                                                       .arg(shift.x())
                                                       .arg(shift.y())));
        }
    }

    // No @2x file is left over from a picture the windows no longer show.
    void everyTwiceSizeFileHasItsPicture()
    {
        QSet<QString> pictures;
        QSet<QString> folders;
        for (const stimuli::PictureLayout &layout : stimuli::pictureLayouts()) {
            folders.insert(QStringLiteral(":/") + QLatin1String(layout.folder));
            for (std::size_t i = 0; i < layout.count; ++i) {
                pictures.insert(stimuli::picturePath(layout, layout.boxes[i]));
                if (drawnPerLanguage(layout.boxes[i])) {
                    for (const QString &language : language::shipped())
                        pictures.insert(stimuli::picturePath(layout, layout.boxes[i], 1, language));
                }
            }
        }
        int found = 0;
        for (const QString &folder : folders) {
            QDirIterator embedded(folder, QDir::Files);
            while (embedded.hasNext()) {
                const QString path = embedded.next();
                if (!path.contains(QLatin1String("@2x")))
                    continue;
                ++found;
                QVERIFY2(pictures.contains(QString(path).remove(QLatin1String("@2x"))), qPrintable(path));
            }
        }
        QCOMPARE(found, pictures.size());
    }

    void boxesDrawTheTwiceSizeFile_data()
    {
        QTest::addColumn<Id>("id");
        for (const stimuli::PictureLayout &layout : stimuli::pictureLayouts())
            QTest::newRow(layout.caption) << layout.id;
    }

    // Every box draws its @2x file pixel for pixel, from its inner corner, cut at its inner edges;
    // transparent pixels show white.
    void boxesDrawTheTwiceSizeFile()
    {
        QFETCH(Id, id);
        const stimuli::PictureLayout &layout = *stimuli::pictureLayout(id);
        QWidget *window = openWindow(id);
        const int border = (layout.style == stimuli::BoxStyle::Gallery ? 1 : 2) * kRatio;
        for (std::size_t i = 0; i < layout.count; ++i) {
            const stimuli::PictureBox &entry = layout.boxes[i];
            auto *box = window->findChild<QWidget *>(QString::fromLatin1(entry.box));
            QVERIFY2(box, entry.box);
            const int wrong = pixelsNotShown(box, QImage(stimuli::picturePath(layout, entry, 2)), border);
            QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1: %2 pixels differ").arg(entry.box).arg(wrong)));
        }
    }

    void chartsShowTheLanguageSpoken_data()
    {
        QTest::addColumn<Id>("id");
        QTest::addColumn<QString>("speaking");
        QTest::addColumn<QString>("other");
        for (Id id : {Id::ConceptFan, Id::InsightChart, Id::Themes}) {
            const char *caption = stimuli::pictureLayout(id)->caption;
            QTest::addRow("%s, en", caption) << id << QStringLiteral("en") << QStringLiteral("de");
            QTest::addRow("%s, de", caption) << id << QStringLiteral("de") << QStringLiteral("en");
        }
    }

    // A chart shows the picture drawn in the language the program speaks: in English the committed
    // English file, in German the German one, and the two differ.
    void chartsShowTheLanguageSpoken()
    {
        QFETCH(Id, id);
        QFETCH(QString, speaking);
        QFETCH(QString, other);
        const language::Speaking spoken(speaking);
        QCOMPARE(spoken.language(), speaking);
        QCOMPARE(stimuli::pictureLanguage(), speaking);
        const stimuli::PictureLayout &layout = *stimuli::pictureLayout(id);
        const stimuli::PictureBox &entry = layout.boxes[0];
        const QString expected = stimuli::picturePath(layout, entry, 2, speaking);
        if (speaking == QLatin1String(language::kSource))
            QCOMPARE(expected, QStringLiteral(":/%1/Picture1@2x.gif").arg(QLatin1String(layout.folder)));
        QCOMPARE(stimuli::shownPicturePath(layout, entry, 2), expected);

        QWidget *window = openWindow(id);
        auto *box = window->findChild<QWidget *>(QString::fromLatin1(entry.box));
        QVERIFY(box);
        const int border = 2 * kRatio;
        QCOMPARE(pixelsNotShown(box, QImage(expected), border), 0);
        QVERIFY(pixelsNotShown(box, QImage(stimuli::picturePath(layout, entry, 2, other)), border) > 1000);
    }

    void galleryBoxesStayWhiteUnderADarkScheme_data()
    {
        QTest::addColumn<bool>("darkBeforeOpening");
        QTest::newRow("dark scheme, then the window opens") << true;
        QTest::newRow("the scheme turns dark while the window is open") << false;
    }

    // The penguin, a transparent cartoon, keeps its box's white ground and its own black outline;
    // the window around it follows the scheme, and so does the box's border, to stand out from it.
    void galleryBoxesStayWhiteUnderADarkScheme()
    {
        QFETCH(bool, darkBeforeOpening);
        const QPalette dark = session::darkScheme();
        if (darkBeforeOpening)
            QApplication::setPalette(dark);
        QWidget *window = openWindow(Id::Cartoons);
        if (!darkBeforeOpening)
            QApplication::setPalette(dark);
        settle();
        QCOMPARE(window->palette().color(QPalette::Window), dark.color(QPalette::Window));

        const stimuli::PictureLayout &layout = *stimuli::pictureLayout(Id::Cartoons);
        const stimuli::PictureBox &penguin =
            *std::find_if(layout.boxes, layout.boxes + layout.count, [](const stimuli::PictureBox &box) {
                return QLatin1String(box.box) == QLatin1String("Picture5");
            });
        QVERIFY(penguin.transparent);
        const QImage picture(stimuli::picturePath(layout, penguin, 2));
        const QImage shown = window->findChild<QWidget *>(QStringLiteral("Picture5"))->grab().toImage();
        const QPoint inner(2, 2); // inside the one-pixel border
        QPoint clear(-1, -1);
        QPoint outline(-1, -1);
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qAlpha(pixel) == 0 && clear.x() < 0)
                    clear = QPoint(x, y);
                if (qAlpha(pixel) == 255 && qGray(pixel) < 60 && outline.x() < 0)
                    outline = QPoint(x, y);
            }
        }
        QVERIFY(clear.x() >= 0 && outline.x() >= 0);
        // The border shows against the dark window and against the white alike.
        const QColor border(shown.pixel(0, 0));
        QVERIFY2(ui::contrast(border, dark.color(QPalette::Window)) >= 3.0 && ui::contrast(border, Qt::white) >= 3.0,
                 qPrintable(border.name()));
        QCOMPARE(QColor(shown.pixel(inner + clear)), QColor(Qt::white));
        QCOMPARE(QColor(shown.pixel(inner + outline)), QColor(picture.pixel(outline)));
    }

    void screenReaderSeesImagesInReadingOrder_data()
    {
        QTest::addColumn<Id>("id");
        QTest::addColumn<QStringList>("order");
        for (const stimuli::PictureLayout &layout : stimuli::pictureLayouts())
            QTest::newRow(layout.caption) << layout.id << readingOrder(layout);
    }

    // The window is a window named by its caption; each picture an image named for its subject.
    void screenReaderSeesImagesInReadingOrder()
    {
        QFETCH(Id, id);
        QFETCH(QStringList, order);
        const stimuli::PictureLayout &layout = *stimuli::pictureLayout(id);
        QWidget *window = openWindow(id);
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(seen->role(), QAccessible::Window);
        QCOMPARE(seen->text(QAccessible::Name), QString::fromLatin1(layout.caption));
        QCOMPARE(seen->childCount(), order.size());
        QStringList read;
        for (int i = 0; i < seen->childCount(); ++i) {
            QAccessibleInterface *picture = seen->child(i);
            QCOMPARE(picture->role(), QAccessible::Graphic);
            QCOMPARE(seen->indexOfChild(picture), i);
            QCOMPARE(picture->parent(), seen);
            const QString name = picture->object()->objectName();
            QCOMPARE(picture->text(QAccessible::Name), QString::fromLatin1(entryOf(layout, name).subject));
            read << name;
        }
        QCOMPARE(read, order);
    }

    void keysTakeThePicturesInReadingOrder_data() { screenReaderSeesImagesInReadingOrder_data(); }

    // The window opens with its first picture in the focus; Tab, Right and Down take the pictures
    // in reading order, Shift+Tab, Left and Up back, round and round. A screen reader meets the
    // picture that has the focus as the one focused image, named for its subject. (Qt tells the
    // screen reader of each focus change only while one runs, which the offscreen platform cannot.)
    void keysTakeThePicturesInReadingOrder()
    {
        QFETCH(Id, id);
        QFETCH(QStringList, order);
        const stimuli::PictureLayout &layout = *stimuli::pictureLayout(id);
        QWidget *window = openWindow(id);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(window);

        const QStringList onwards = order.mid(1) << order.first();
        const QStringList backwards(order.crbegin(), order.crend());
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QStringList reaches;
        } presses[] = {
            {Qt::Key_Tab, Qt::NoModifier, onwards},      {Qt::Key_Right, Qt::NoModifier, onwards},
            {Qt::Key_Down, Qt::KeypadModifier, onwards}, // the keypad's arrows too
            {Qt::Key_Tab, Qt::ShiftModifier, backwards}, {Qt::Key_Left, Qt::NoModifier, backwards},
            {Qt::Key_Up, Qt::NoModifier, backwards},
        };
        for (const auto &press : presses) {
            QStringList reached;
            for (int i = 0; i < order.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), press.key, press.modifiers);
                QWidget *focused = QApplication::focusWidget();
                QVERIFY(focused);
                reached << focused->objectName();
                QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(focused);
                QCOMPARE(picture->role(), QAccessible::Graphic);
                QCOMPARE(picture->text(QAccessible::Name),
                         QString::fromLatin1(entryOf(layout, focused->objectName()).subject));
                QVERIFY(picture->state().focusable);
                int focusedPictures = 0;
                for (int j = 0; j < seen->childCount(); ++j)
                    focusedPictures += seen->child(j)->state().focused ? 1 : 0;
                QCOMPARE(focusedPictures, 1);
                QVERIFY(picture->state().focused);
            }
            QCOMPARE(reached, press.reaches);
        }
    }

    void chartsAreDescribedByTheirWords_data()
    {
        QTest::addColumn<Id>("id");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("concept fan") << Id::ConceptFan
                                     << QStringList{"Concept fan",    "Reduce traffic in town", "Park and ride",
                                                    "Fewer journeys", "Walk to school",         "fan out new ideas"};
        QTest::newRow("insight chart") << Id::InsightChart
                                       << QStringList{"The process leading to insight", "Identify the problem",
                                                      "Keep thinking about it", "Let the unconscious mind take over",
                                                      "until the insight comes"};
        QTest::newRow("themes") << Id::Themes
                                << QStringList{"How can the museum attract more visitors?", "Publicity",
                                               "Hands-on displays", QString::fromUtf8("Better caf\u00e9"),
                                               "Free Sundays"};
    }

    // A chart's picture carries the words written in it, as its description.
    void chartsAreDescribedByTheirWords()
    {
        QFETCH(Id, id);
        QFETCH(QStringList, words);
        QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(openWindow(id))->child(0);
        QCOMPARE(chart->role(), QAccessible::Graphic);
        const QString description = chart->text(QAccessible::Description);
        for (const QString &word : words)
            QVERIFY2(description.contains(word), qPrintable(word));
    }

    void secondaryWindowsAreWindows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Confusion") << "Form6";
        QTest::newRow("Random Words") << "Form7";
        QTest::newRow("People") << "Form8";
        QTest::newRow("Read Me") << "Form2";
        QTest::newRow("workshop") << "Form15";
    }

    // Read Me, the workshop and the stimulus windows are windows to a screen reader, named by their
    // captions; the main window and the message boxes keep the roles Qt gives them.
    void secondaryWindowsAreWindows()
    {
        QFETCH(QString, window);
        Form1 *main = session::openMainWindow();
        if (window == QLatin1String("Form2"))
            Form2::open(testsupport::registry(), main);
        else if (window == QLatin1String("Form15"))
            Form15::open(testsupport::context(), [] { return QString(); });
        else
            stimuli::open(testsupport::registry(),
                          stimuli::stimulusIn(static_cast<windows::Id>(window.mid(4).toInt())));
        settle();
        QWidget *opened = testsupport::registry().find(static_cast<windows::Id>(window.mid(4).toInt()));
        QVERIFY(opened);
        QAccessibleInterface *seen = QAccessible::queryAccessibleInterface(opened);
        QCOMPARE(seen->role(), QAccessible::Window);
        QCOMPARE(seen->text(QAccessible::Name), opened->windowTitle());

        QCOMPARE(QAccessible::queryAccessibleInterface(main)->role(), QAccessible::Window);
        QMessageBox message(QMessageBox::Information, QString::fromLatin1(ui::kTitle), QStringLiteral("Time up!"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&message)->role(), QAccessible::AlertMessage);
    }

    // The window icon has a picture of its own for every size desktops ask for.
    void windowIconHasEverySize()
    {
        const QIcon icon = ui::programIcon();
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
            const QImage file(QStringLiteral(":/icon%1.png").arg(size));
            QCOMPARE(file.size(), QSize(size, size));
            const QImage drawn = icon.pixmap(QSize(size, size), 1.0).toImage();
            QCOMPARE(premultiplied(drawn), premultiplied(file));
        }
        // At 200% a 16-pixel icon is drawn from the 32-pixel picture.
        const QPixmap sharp = icon.pixmap(QSize(16, 16), kRatio);
        QCOMPARE(sharp.size(), QSize(32, 32));
        QCOMPARE(premultiplied(sharp.toImage()), premultiplied(QImage(QStringLiteral(":/icon32.png"))));
    }
};

int main(int argc, char *argv[])
{
    // As at 200% scaling: set before the application reads it.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPictures test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_pictures.moc"
