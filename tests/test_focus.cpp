// Every control shows that it has the focus, under a light and a dark colour scheme, whether the
// program gave it the focus or the user tabbed to it; once the focus has gone, it looks as it did.
// The ring is at least two pixels wide and stands out at 3:1 from what was there before and from
// the window; every control's edge stands out at 3:1 from the window. A check box's ring leaves its
// neighbours' captions as they were, and a picture that others partly cover comes above them with its
// ring. CTest runs this at 100%, 125%, 150% and 200% scaling, under Fusion and under the "windows"
// style, which the program's own style wraps as it would any other.

#include "app/form1.h"
#include "ui/contrast.h"
#include "ui/dialogs.h"
#include "ui/style.h"
#include "info/form2.h"
#include "session.h"
#include "stimuli/stimuli.h"
#include "testsupport/windows.h"
#include "workshop/form15.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Opens a window as the program does; the Read Me window is centred on the main window. A message
// box, the prompt and the file dialog are shown as the program makes them, but not modally, so that
// they can be looked at.
QWidget *openWindow(const QString &name)
{
    QWidget *dialog = nullptr;
    if (name == QLatin1String("message box"))
        dialog = ui::messageBox(nullptr, QMessageBox::Information, QStringLiteral("Timer disabled")).release();
    else if (name == QLatin1String("prompt"))
        dialog = ui::askDialog(nullptr, QStringLiteral("How many minutes?")).release();
    else if (name == QLatin1String("file dialog"))
        dialog = session::openMainWindow()->fileDialog().release();
    if (dialog) {
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
    }
    const int number = name.mid(4).toInt();
    if (number == 1)
        return session::openMainWindow();
    if (number == 2)
        Form2::open(testsupport::registry(), session::openMainWindow());
    else if (number == 15)
        Form15::open(testsupport::context(), [] { return QString(); });
    else
        stimuli::open(testsupport::registry(), stimuli::stimulusIn(static_cast<windows::Id>(number)));
    return testsupport::registry().find(static_cast<windows::Id>(number));
}

// Opens the window in a light or a dark scheme and makes it the active window; null if it fails.
QWidget *openActive(const QString &name, bool dark)
{
    if (dark)
        QApplication::setPalette(session::darkScheme());
    QWidget *opened = openWindow(name);
    if (!opened)
        return nullptr;
    opened->activateWindow();
    return QTest::qWaitForWindowActive(opened) ? opened : nullptr;
}

// The control before this one in the order Tab takes, or the control itself if it is the only one.
QWidget *previousInTabOrder(QWidget *control)
{
    QWidget *previous = control->previousInFocusChain();
    while (previous != control && (!(previous->focusPolicy() & Qt::TabFocus) || !previous->isVisible()))
        previous = previous->previousInFocusChain();
    return previous;
}

// A control of the window by its object name; in a dialog, whose controls Qt makes unnamed, a button
// by its caption or the one-line box by "line edit".
QWidget *controlIn(QWidget *window, const QString &name)
{
    if (auto *named = window->findChild<QWidget *>(name))
        return named;
    if (name == QLatin1String("line edit"))
        return window->findChild<QLineEdit *>();
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->text().remove(QLatin1Char('&')) == name)
            return button;
    }
    qFatal("no control %s", qPrintable(name));
}

constexpr int kMargin = 4; // pixels around the control

// What the window shows of an area of it, in device pixels.
QImage shownIn(QWidget *window, const QRect &place)
{
    QCoreApplication::processEvents();
    QImage shown = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
}

// The control and a margin around it, as the window shows them (with whatever lies beside the control
// in other panes), in device pixels.
QImage around(QWidget *control)
{
    QWidget *window = control->window();
    const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
    return shownIn(window, place.adjusted(-kMargin, -kMargin, kMargin, kMargin));
}

// Seen apart: a quarter of the range or more in some channel.
bool differVisibly(QRgb a, QRgb b)
{
    const int most =
        std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    return most >= 64;
}

struct Edges {
    double top = 0, bottom = 0, left = 0, right = 0;
    double least() const { return std::min({top, bottom, left, right}); }
};

// How much of each edge of the control is drawn differently, seen from across the edge: a point
// of the edge counts when some pixel from two pixels outside the control to three inside it
// differs visibly. A ring around the control covers all of every edge; a caret, a selection or a
// changed colour inside covers little of any.
Edges changedAlongEdges(const QImage &without, const QImage &with, qreal ratio)
{
    const int margin = qRound(kMargin * ratio);
    const QRect control = without.rect().adjusted(margin, margin, -margin, -margin);
    const int outside = qRound(2 * ratio);
    const int inside = qRound(3 * ratio);
    const auto changed = [&](int x, int y) { return differVisibly(without.pixel(x, y), with.pixel(x, y)); };
    const auto across = [&](int from, int to, const auto &at) {
        for (int i = from; i <= to; ++i) {
            if (at(i))
                return true;
        }
        return false;
    };
    Edges edges;
    for (int x = control.left(); x <= control.right(); ++x) {
        edges.top += across(control.top() - outside, control.top() + inside - 1, [&](int y) { return changed(x, y); });
        edges.bottom +=
            across(control.bottom() - inside + 1, control.bottom() + outside, [&](int y) { return changed(x, y); });
    }
    for (int y = control.top(); y <= control.bottom(); ++y) {
        edges.left +=
            across(control.left() - outside, control.left() + inside - 1, [&](int x) { return changed(x, y); });
        edges.right +=
            across(control.right() - inside + 1, control.right() + outside, [&](int x) { return changed(x, y); });
    }
    edges.top /= control.width();
    edges.bottom /= control.width();
    edges.left /= control.height();
    edges.right /= control.height();
    return edges;
}

QString describe(const Edges &edges)
{
    return QStringLiteral("changed along the top %1, bottom %2, left %3, right %4")
        .arg(edges.top)
        .arg(edges.bottom)
        .arg(edges.left)
        .arg(edges.right);
}

// The least contrast that a focus ring and a control's edge keep, against what lies beside them.
constexpr double kLeast = 3.0;

// The colour of the window's ground around a control.
QColor ground(const QWidget *control)
{
    return control->parentWidget()->palette().color(QPalette::Window);
}

enum class Side { Top, Bottom, Left, Right };
constexpr Side kSides[] = {Side::Top, Side::Bottom, Side::Left, Side::Right};
const char *const kSideNames[] = {"top", "bottom", "left", "right"};

// A point of one side of an area, `step` pixels in from the side (out of it when negative).
QPoint pointOf(const QRect &area, Side side, int along, int step)
{
    switch (side) {
    case Side::Top:
        return QPoint(area.left() + along, area.top() + step);
    case Side::Bottom:
        return QPoint(area.left() + along, area.bottom() - step);
    case Side::Left:
        return QPoint(area.left() + step, area.top() + along);
    case Side::Right:
        break;
    }
    return QPoint(area.right() - step, area.top() + along);
}

int length(const QRect &area, Side side)
{
    return side == Side::Top || side == Side::Bottom ? area.width() : area.height();
}

// The pixels on a line across one side of the area at the given point along it, from `outside`
// pixels beyond the side to `inside` pixels within, the outermost first.
std::vector<QRgb> across(const QImage &image, const QRect &area, Side side, int along, int outside, int inside)
{
    std::vector<QRgb> line;
    for (int step = -outside; step < inside; ++step) {
        const QPoint at = pointOf(area, side, along, step);
        line.push_back(image.valid(at) ? image.pixel(at) : QRgb(0));
    }
    return line;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// What was measured along the sides of a control: the least share of a side's points that passed,
// and what was seen along that side.
struct Measured {
    double least = 1;
    QString seen;

    void side(Side side, int passed, int points, const QString &what)
    {
        if (points == 0)
            return; // all of it lies under other controls
        const double share = double(passed) / points;
        if (share < least || seen.isEmpty()) {
            least = std::min(least, share);
            seen = QStringLiteral("along the %1, %2 of %3 points: %4")
                       .arg(QLatin1String(kSideNames[int(side)]))
                       .arg(passed)
                       .arg(points)
                       .arg(what);
        }
    }
};

// The points of a side that are measured: all but the three pixels at each end, where a rounded
// corner turns or two sides of a ring meet.
template <typename Measure>
void alongSide(const QRect &area, Side side, qreal ratio, Measure measure)
{
    const int corner = qRound(3 * ratio);
    for (int i = corner; i < length(area, side) - corner; ++i)
        measure(i);
}

// The focus ring at each point of the control's sides, seen across the side: the widest band of
// pixels that each changed by kLeast or more from how they looked without the focus, and stand out
// by kLeast or more from the window. It must be `wide` device pixels or more at nine points in ten
// or more of every side (a caret may take the rest).
Measured ringAmongControls(const QImage &without, const QImage &with, const QColor &ground, qreal ratio, int wide)
{
    const int margin = qRound(kMargin * ratio);
    const QRect control = without.rect().adjusted(margin, margin, -margin, -margin);
    const int inside = qRound(4 * ratio);
    Measured measured;
    for (Side side : kSides) {
        int passed = 0, points = 0;
        std::vector<double> widths, changes, grounds;
        alongSide(control, side, ratio, [&](int i) {
            const std::vector<QRgb> before = across(without, control, side, i, margin, inside);
            const std::vector<QRgb> after = across(with, control, side, i, margin, inside);
            int run = 0, widest = 0;
            double change = 1, apart = 1, best = 0; // at the pixel that stands out most
            for (std::size_t k = 0; k < after.size(); ++k) {
                const double changed = ui::contrast(QColor(before[k]), QColor(after[k]));
                const double fromGround = ui::contrast(QColor(after[k]), ground);
                run = changed >= kLeast && fromGround >= kLeast ? run + 1 : 0;
                widest = std::max(widest, run);
                if (std::min(changed, fromGround) > best) {
                    best = std::min(changed, fromGround);
                    change = changed;
                    apart = fromGround;
                }
            }
            passed += widest >= wide;
            ++points;
            widths.push_back(widest);
            changes.push_back(change);
            grounds.push_back(apart);
        });
        measured.side(side, passed, points,
                      QStringLiteral("a ring %1 device pixels wide or more; median width %2, changed by %3:1, "
                                     "against the window %4:1")
                          .arg(wide)
                          .arg(median(widths))
                          .arg(median(changes), 0, 'f', 2)
                          .arg(median(grounds), 0, 'f', 2));
    }
    return measured;
}

// Among pictures, which may show any colour beside a ring, the ring brings its own ground: at each
// point of the sides, a band of one colour `wide` device pixels wide or more that stands out by
// kLeast or more from the pixels on both sides of it. At nine points in ten or more of every side.
Measured ringAmongPictures(const QImage &with, qreal ratio, int wide)
{
    const int margin = qRound(kMargin * ratio);
    const QRect control = with.rect().adjusted(margin, margin, -margin, -margin);
    const int inside = qRound(4 * ratio);
    Measured measured;
    for (Side side : kSides) {
        int passed = 0, points = 0;
        std::vector<double> widths, apart;
        alongSide(control, side, ratio, [&](int i) {
            const std::vector<QRgb> line = across(with, control, side, i, margin, inside);
            int widest = 0;
            double standing = 1;
            for (std::size_t from = 1, to; from + 1 < line.size(); from = to) {
                to = from;
                while (to < line.size() && line[to] == line[from])
                    ++to;
                if (to == line.size())
                    break;
                const double least = std::min(ui::contrast(QColor(line[from]), QColor(line[from - 1])),
                                              ui::contrast(QColor(line[from]), QColor(line[to])));
                if (least >= kLeast && int(to - from) > widest) {
                    widest = int(to - from);
                    standing = least;
                }
            }
            passed += widest >= wide;
            ++points;
            widths.push_back(widest);
            apart.push_back(standing);
        });
        measured.side(side, passed, points,
                      QStringLiteral("a band %1 device pixels wide or more; median width %2, apart from its sides "
                                     "by %3:1")
                          .arg(wide)
                          .arg(median(widths))
                          .arg(median(apart), 0, 'f', 2));
    }
    return measured;
}

// How a control's edge stands out from the window: at each point of its sides, the pixel among
// the outermost two (in the widget's pixels) that stands out most from the window must reach
// kLeast, at nine points in ten or more of every side. `area` is the edge's place in the image;
// points within `covered` (where other controls lie over this one) are not the control's to show.
Measured edgeStandingOut(const QImage &shown, const QRect &area, const QRegion &covered, const QColor &ground,
                         qreal ratio)
{
    const int depth = qRound(2 * ratio);
    Measured measured;
    for (Side side : kSides) {
        int passed = 0, points = 0;
        std::vector<double> most;
        alongSide(area, side, ratio, [&](int i) {
            if (covered.contains(pointOf(area, side, i, 0)))
                return;
            double standing = 1;
            for (QRgb pixel : across(shown, area, side, i, 0, depth))
                standing = std::max(standing, ui::contrast(QColor(pixel), ground));
            passed += standing >= kLeast;
            ++points;
            most.push_back(standing);
        });
        measured.side(
            side, passed, points,
            QStringLiteral("standing out at %1:1 or more; median %2:1").arg(kLeast).arg(median(most), 0, 'f', 2));
    }
    return measured;
}

// Where the control's siblings lie over it, in the pixels of an image of it and its margin.
QRegion coveredByOthers(const QWidget *control, qreal ratio)
{
    QRegion covered;
    const QObjectList &siblings = control->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(control)) + 1; i < siblings.size(); ++i) {
        const auto *above = qobject_cast<const QWidget *>(siblings.at(i));
        if (above && above->isVisible() && !above->isWindow()) {
            const QRect place = above->geometry().translated(-control->pos() + QPoint(kMargin, kMargin));
            covered += QRect(qRound(place.x() * ratio), qRound(place.y() * ratio), qRound(place.width() * ratio),
                             qRound(place.height() * ratio));
        }
    }
    return covered;
}

// The focus ring seen around the control, as fits what lies around it.
Measured ring(const QWidget *control, const QImage &without, const QImage &with, qreal ratio)
{
    const int wide = qRound(2 * ratio);
    if (control->objectName().startsWith(QLatin1String("Picture")))
        return ringAmongPictures(with, ratio, wide);
    return ringAmongControls(without, with, ground(control), ratio, wide);
}

// An area of the layout's pixels in device pixels.
QRect onDevice(const QRect &area, qreal ratio)
{
    return QRect(qRound(area.x() * ratio), qRound(area.y() * ratio), qRound(area.width() * ratio),
                 qRound(area.height() * ratio));
}

// Where the style draws a check box's square, in the box's pixels.
QRect squareOf(const QCheckBox *box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
}

// What a neighbour check box shows that no ring may touch, in device pixels of an image of its parent:
// every pixel of its square and of its letters (what differs from the window's ground), and the pixel
// around each letter. Not where another check box lies over it (the next box's square), nor where
// the box with the focus lies.
QRegion marksOf(const QCheckBox *neighbour, const QImage &shown, const QColor &ground, const QWidget *focused,
                qreal ratio)
{
    QRegion others = onDevice(focused->geometry(), ratio);
    const QObjectList &siblings = neighbour->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(const_cast<QCheckBox *>(neighbour)) + 1; i < siblings.size(); ++i) {
        if (const auto *above = qobject_cast<const QCheckBox *>(siblings.at(i)); above && above->isVisible())
            others += onDevice(above->geometry(), ratio);
    }
    const QRect area = onDevice(neighbour->geometry(), ratio);
    const QRect square = onDevice(squareOf(neighbour).translated(neighbour->pos()), ratio);
    const int around = qRound(ratio);
    QRegion marks;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shown.pixel(x, y) == ground.rgb() || others.contains(QPoint(x, y)))
                continue;
            marks += square.contains(x, y) ? QRect(x, y, 1, 1)
                                           : QRect(x - around, y - around, 2 * around + 1, 2 * around + 1);
        }
    }
    return marks;
}

} // namespace

class TestFocus : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QPalette scheme;

    // Each kind of control, where it is found, under each scheme.
    static void everyKindOfControl()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("dark");
        const struct {
            const char *kind, *window, *control;
        } controls[] = {
            {"button", "Form1", "Command1"},
            {"check box", "Form1", "Check4"}, // its caption fills it: a ring around both runs along its edges
            {"check box before another's square", "Form1", "Check1"}, // its caption reaches the next square
            {"check box after another's caption", "Form1", "Check2"}, // its square comes just after it
            {"single-line box", "Form1", "Text2"},
            {"ideas-file box", "Form1", "Text7"},
            {"exercise box", "Form1", "Text1"},
            {"log", "Form1", "Text8"},
            {"Read Me text", "Form2", "Text1"},
            {"workshop button", "Form15", "Command1"},
            {"workshop instructions", "Form15", "Text6"},
            {"word list", "Form7", "Text1"},
            {"gallery picture", "Form8", "Picture11"},
            {"collage picture under others", "Form3", "Picture13"},
            {"chart", "Form12", "Picture1"},
            {"message box's button", "message box", "OK"},
            {"prompt's button", "prompt", "Cancel"},
            {"prompt's box", "prompt", "line edit"},
            {"file dialog's list of files", "file dialog", "treeView"}, // fills its pane: a ring inside it
            {"file dialog's places", "file dialog", "sidebar"},
        };
        for (const auto &each : controls) {
            for (bool dark : {false, true}) {
                QTest::addRow("%s, %s scheme", each.kind, dark ? "dark" : "light")
                    << QString::fromLatin1(each.window) << QString::fromLatin1(each.control) << dark;
            }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        session::start(dir);
        scheme = QApplication::palette();
        // The program's style over the one named, as the program runs.
        auto *style = qobject_cast<ui::Style *>(QApplication::style());
        QVERIFY(style);
        const QString base = style->baseStyle()->name();
        qInfo("the program's style over %s", qPrintable(base));
        const QString named = qEnvironmentVariable("QT_STYLE_OVERRIDE");
        if (!named.isEmpty())
            QCOMPARE(base.toLower(), named.toLower());
    }

    void cleanup()
    {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows)
            window->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setPalette(scheme);
    }

    void focusIsShown_data() { everyKindOfControl(); }

    // A ring runs along every edge of the control while it has the focus, given by the program
    // (as the main button has it at start) or reached by Tab; without the focus the window looks
    // exactly as before, and a screen reader finds no more controls in it.
    void focusIsShown()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, dark);
        QWidget *opened = openActive(window, dark);
        QVERIFY(opened);
        QWidget *focusing = controlIn(opened, control);
        const qreal ratio = opened->devicePixelRatioF();
        QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(focusing->parentWidget());
        const int controls = parent->childCount();

        focusing->clearFocus();
        const QImage without = around(focusing);

        focusing->setFocus(Qt::OtherFocusReason);
        QVERIFY(focusing->hasFocus());
        QVERIFY(!opened->testAttribute(Qt::WA_KeyboardFocusChange)); // no key has moved the focus yet
        const QImage given = around(focusing);
        const Edges changed = changedAlongEdges(without, given, ratio);
        QVERIFY2(changed.least() >= 0.9, qPrintable(describe(changed)));
        const Measured givenRing = ring(focusing, without, given, ratio);
        QVERIFY2(givenRing.least >= 0.9, qPrintable(givenRing.seen));
        QCOMPARE(parent->childCount(), controls);

        focusing->clearFocus();
        QCOMPARE(around(focusing), without);

        QWidget *from = previousInTabOrder(focusing);
        if (from == focusing)
            from = opened; // the window's only control: Tab from nowhere
        else
            from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(from, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), focusing);
        const QImage with = around(focusing);
        const Edges tabbed = changedAlongEdges(without, with, ratio);
        QVERIFY2(tabbed.least() >= 0.9, qPrintable(describe(tabbed)));
        const Measured tabbedRing = ring(focusing, without, with, ratio);
        QVERIFY2(tabbedRing.least >= 0.9, qPrintable(tabbedRing.seen));
    }

    void edgesStandOut_data() { everyKindOfControl(); }

    // Without the focus, each control's edge stands out from the window at 3:1 or more: a box's
    // frame, a button's outline, a check box's square (unticked, as at start).
    void edgesStandOut()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, dark);
        QWidget *opened = openActive(window, dark);
        QVERIFY(opened);
        QWidget *shown = controlIn(opened, control);
        shown->clearFocus();
        const qreal ratio = opened->devicePixelRatioF();
        const int margin = qRound(kMargin * ratio);
        const QImage image = around(shown);
        QRect edge = image.rect().adjusted(margin, margin, -margin, -margin);
        if (auto *box = qobject_cast<QCheckBox *>(shown)) {
            QVERIFY(!box->isChecked());
            edge = onDevice(squareOf(box).translated(kMargin, kMargin), ratio);
        }
        const QRegion covered = coveredByOthers(shown, ratio);
        if (shown->palette().isBrushSet(QPalette::Active, shown->foregroundRole())) {
            // A gallery's boxes are white whatever the scheme, as their pictures were drawn to be
            // seen, and their border is drawn whole in the box's own colour: black on a light window,
            // a grey that shows against both the window and the white on a dark one.
            const QColor own = shown->palette().color(shown->foregroundRole());
            Measured border;
            for (Side side : kSides) {
                int passed = 0, points = 0;
                alongSide(edge, side, ratio, [&](int i) {
                    if (covered.contains(pointOf(edge, side, i, 0)))
                        return;
                    passed += QColor(image.pixel(pointOf(edge, side, i, 0))) == own;
                    ++points;
                });
                border.side(side, passed, points, QStringLiteral("in the box's own %1").arg(own.name()));
            }
            QVERIFY2(border.least == 1, qPrintable(border.seen));
            if (!dark)
                QCOMPARE(own, QColor(Qt::black));
        }
        const Measured seen = edgeStandingOut(image, edge, covered, ground(shown), ratio);
        QVERIFY2(seen.least >= 0.9, qPrintable(seen.seen));
    }

    void ringLeavesNeighboursAlone_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light scheme") << false;
        QTest::newRow("dark scheme") << true;
    }

    // Each check box of the main window in turn takes the focus, and its ring runs over no other check
    // box: not over a letter of its caption or the pixel around it ("Solution Generation Only" beside
    // the "y" of "Problem Identification Only"), nor over its square.
    void ringLeavesNeighboursAlone()
    {
        QFETCH(bool, dark);
        QWidget *opened = openActive(QStringLiteral("Form1"), dark);
        QVERIFY(opened);
        const qreal ratio = opened->devicePixelRatioF();
        QList<QCheckBox *> boxes;
        for (QCheckBox *box : opened->findChildren<QCheckBox *>()) {
            if (box->isVisible())
                boxes << box;
        }
        QVERIFY(boxes.size() >= 12);
        QStringList runOver;
        for (QCheckBox *focusing : std::as_const(boxes)) {
            QWidget *parent = focusing->parentWidget();
            if (QWidget *focused = QApplication::focusWidget())
                focused->clearFocus();
            const QImage without = shownIn(parent, parent->rect());
            focusing->setFocus(Qt::OtherFocusReason);
            QVERIFY(focusing->hasFocus());
            const QImage with = shownIn(parent, parent->rect());
            for (const QCheckBox *neighbour : std::as_const(boxes)) {
                if (neighbour == focusing || neighbour->parentWidget() != parent)
                    continue;
                int changed = 0;
                QPoint first;
                for (const QRect &part : marksOf(neighbour, without, ground(neighbour), focusing, ratio)) {
                    for (int y = part.top(); y <= part.bottom(); ++y) {
                        for (int x = part.left(); x <= part.right(); ++x) {
                            if (without.valid(x, y) && without.pixel(x, y) != with.pixel(x, y) && changed++ == 0)
                                first = QPoint(x, y);
                        }
                    }
                }
                if (changed > 0) {
                    runOver << QStringLiteral("%1's ring over %2 pixels of %3 (the first at %4, %5)")
                                   .arg(focusing->text(), QString::number(changed), neighbour->text())
                                   .arg(first.x())
                                   .arg(first.y());
                }
            }
        }
        QVERIFY2(runOver.isEmpty(), qPrintable(runOver.join(QStringLiteral("; "))));
    }

    void focusedPictureComesAbove_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<bool>("dark");
        for (bool dark : {false, true}) {
            QTest::addRow("giraffe under the robot, %s scheme", dark ? "dark" : "light")
                << QStringLiteral("Picture1") << QStringLiteral("Picture11") << dark;
        }
    }

    // In the Cartoons window, a picture that another partly covers comes above it while it has the
    // focus: inside its ring the window shows the whole picture, and the ring runs unbroken over the
    // picture that covered it. Once the focus moves back, the collage is as it was.
    void focusedPictureComesAbove()
    {
        QFETCH(QString, picture);
        QFETCH(QString, cover);
        QFETCH(bool, dark);
        QWidget *opened = openActive(QStringLiteral("Form3"), dark);
        QVERIFY(opened);
        QWidget *under = controlIn(opened, picture);
        QWidget *over = controlIn(opened, cover);
        QWidget *collage = under->parentWidget();
        QVERIFY(under->geometry().intersects(over->geometry()));
        QVERIFY(collage->children().indexOf(over) > collage->children().indexOf(under)); // the robot lies on top
        const qreal ratio = opened->devicePixelRatioF();

        over->setFocus(Qt::OtherFocusReason); // as the window opens: the first picture, the robot
        const QImage before = shownIn(collage, collage->rect());
        QTest::keyClick(over, Qt::Key_Right); // on to the next picture, the giraffe
        QCOMPARE(QApplication::focusWidget(), under);

        // Within its border (which the ring covers) the window shows the picture alone: the same as
        // with the robot gone.
        const QRect inside = under->geometry().adjusted(2, 2, -2, -2);
        const QImage above = shownIn(collage, inside);
        over->hide();
        const QImage alone = shownIn(collage, inside);
        over->show();
        QCOMPARE(above, alone);
        // Its ring all around it, where it crosses the robot too.
        const Measured seen = ringAmongPictures(around(under), ratio, qRound(2 * ratio));
        QVERIFY2(seen.least >= 0.9, qPrintable(seen.seen));

        QTest::keyClick(under, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), over);
        QCOMPARE(shownIn(collage, collage->rect()), before);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestFocus test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_focus.moc"
