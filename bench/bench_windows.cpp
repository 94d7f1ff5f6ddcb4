// Opens each stimulus window in turn (create, show, first paint) and prints the time it
// took, median of several openings; then opens all twelve at once and prints the
// resident memory of the process before and after.

#include "ui/fonts.h"
#include "ui/windows.h"
#include "stimuli/stimuli.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

windows::Registry &registry()
{
    static auto *open = new windows::Registry; // for the whole run
    return *open;
}

QWidget *openWindow(stimuli::Id id)
{
    return registry().find(stimuli::windowOf(id));
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ui::substituteFonts();

    constexpr int kOpenings = 15;
    for (const stimuli::Window &row : stimuli::kWindows) {
        const stimuli::Id id = row.id;
        std::vector<double> times;
        QString name;
        for (int i = 0; i < kOpenings; ++i) {
            QElapsedTimer timer;
            timer.start();
            stimuli::open(registry(), id);
            QWidget *window = openWindow(id);
            window->grab(); // the first paint, as the screen would get it
            times.push_back(timer.nsecsElapsed() / 1000.0);
            name = window->objectName() + QLatin1Char(' ') + window->windowTitle().left(24);
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::sort(times.begin(), times.end());
        std::printf("%-32s open + first paint: median %6.0f us, fastest %6.0f us\n", qPrintable(name),
                    times[kOpenings / 2], times.front());
    }

    const long before = residentKiB();
    for (const stimuli::Window &row : stimuli::kWindows) {
        const stimuli::Id id = row.id;
        stimuli::open(registry(), id);
        openWindow(id)->grab();
    }
    QCoreApplication::processEvents();
    const long after = residentKiB();
    std::printf("resident memory: %ld KiB before, %ld KiB with all twelve open (+%ld KiB)\n", before, after,
                after - before);
    return 0;
}
