// Every control shows that it has the focus, under a light and a dark colour scheme, whether the
// program gave it the focus or the user tabbed to it; once the focus has gone, it looks as it did.
// CTest runs this at 100% and at 200% scaling.

#include "app/form1.h"
#include "info/form2.h"
#include "session.h"
#include "stimuli/stimuli.h"
#include "stimuli/windowids.h"
#include "workshop/form15.h"

#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// Opens a window as the program does; the Read Me window is centred on the main window.
QWidget *openWindow(const QString &name)
{
    const int number = name.mid(4).toInt();
    if (number == 1)
        return session::openMainWindow();
    if (number == 2)
        Form2::open(session::openMainWindow());
    else if (number == 15)
        Form15::open();
    else
        stimuli::open(static_cast<stimuli::Id>(number));
    return windows::find(static_cast<windows::Id>(number));
}

// The control before this one in the order Tab takes, or the control itself if it is the only one.
QWidget *previousInTabOrder(QWidget *control)
{
    QWidget *previous = control->previousInFocusChain();
    while (previous != control && (!(previous->focusPolicy() & Qt::TabFocus) || !previous->isVisible()))
        previous = previous->previousInFocusChain();
    return previous;
}

constexpr int kMargin = 4; // pixels around the control

// The control and a margin around it, as the window shows them, in device pixels.
QImage around(QWidget *control)
{
    QCoreApplication::processEvents();
    const QRect place = control->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin);
    QImage shown = control->parentWidget()->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown;
}

// Seen apart: a quarter of the range or more in some channel.
bool differVisibly(QRgb a, QRgb b)
{
    const int most = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                               std::abs(qBlue(a) - qBlue(b))});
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
        edges.left += across(control.left() - outside, control.left() + inside - 1, [&](int x) { return changed(x, y); });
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

} // namespace

class TestFocus : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QPalette scheme;

private Q_SLOTS:
    void initTestCase()
    {
        session::start(dir);
        scheme = QApplication::palette();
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

    void focusIsShown_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("dark");
        const struct {
            const char *kind, *window, *control;
        } controls[] = {
            {"button", "Form1", "Command1"},
            {"check box", "Form1", "Check4"}, // its caption fills it: a ring around both runs along its edges
            {"single-line box", "Form1", "Text2"},
            {"exercise box", "Form1", "Text1"},
            {"log", "Form1", "Text8"},
            {"Read Me text", "Form2", "Text1"},
            {"workshop instructions", "Form15", "Text6"},
            {"word list", "Form7", "Text1"},
            {"gallery picture", "Form8", "Picture11"},
            {"collage picture under others", "Form3", "Picture13"},
            {"chart", "Form12", "Picture1"},
        };
        for (const auto &each : controls) {
            for (bool dark : {false, true}) {
                QTest::addRow("%s, %s scheme", each.kind, dark ? "dark" : "light")
                    << QString::fromLatin1(each.window) << QString::fromLatin1(each.control) << dark;
            }
        }
    }

    // A ring runs along every edge of the control while it has the focus, given by the program
    // (as the main button has it at start) or reached by Tab; without the focus the window looks
    // exactly as before, and a screen reader finds no more controls in it.
    void focusIsShown()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(session::darkScheme());
        QWidget *opened = openWindow(window);
        QVERIFY(opened);
        opened->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(opened));
        QWidget *focusing = session::child<QWidget>(opened, qPrintable(control));
        const qreal ratio = opened->devicePixelRatioF();
        QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(focusing->parentWidget());
        const int controls = parent->childCount();

        focusing->clearFocus();
        const QImage without = around(focusing);

        focusing->setFocus(Qt::OtherFocusReason);
        QVERIFY(focusing->hasFocus());
        QVERIFY(!opened->testAttribute(Qt::WA_KeyboardFocusChange)); // no key has moved the focus yet
        const Edges given = changedAlongEdges(without, around(focusing), ratio);
        QVERIFY2(given.least() >= 0.9, qPrintable(describe(given)));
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
        const Edges tabbed = changedAlongEdges(without, around(focusing), ratio);
        QVERIFY2(tabbed.least() >= 0.9, qPrintable(describe(tabbed)));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestFocus test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_focus.moc"
