// Opens each stimulus window in turn (create, show, first paint) and prints the time it
// took, median of several openings; then opens all twelve at once and prints the
// resident memory of the process before and after.

#include "core/ui.h"
#include "stimuli/stimuli.h"
#include "stimuli/windowids.h"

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

const stimuli::Id kWindows[] = {
    stimuli::Id::Cartoons,      stimuli::Id::Environments, stimuli::Id::Animals,      stimuli::Id::Confusion,
    stimuli::Id::RandomWords,   stimuli::Id::People,       stimuli::Id::Texture,      stimuli::Id::Light,
    stimuli::Id::Kaleidoscopes, stimuli::Id::ConceptFan,   stimuli::Id::InsightChart, stimuli::Id::Themes,
};

QWidget *openWindow(stimuli::Id id)
{
    return windows::find(stimuli::windowOf(id));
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
    for (stimuli::Id id : kWindows) {
        std::vector<double> times;
        QString name;
        for (int i = 0; i < kOpenings; ++i) {
            QElapsedTimer timer;
            timer.start();
            stimuli::open(id);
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
    for (stimuli::Id id : kWindows) {
        stimuli::open(id);
        openWindow(id)->grab();
    }
    QCoreApplication::processEvents();
    const long after = residentKiB();
    std::printf("resident memory: %ld KiB before, %ld KiB with all twelve open (+%ld KiB)\n", before, after,
                after - before);
    return 0;
}
