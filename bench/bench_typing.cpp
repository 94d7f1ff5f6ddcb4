// Types 10,000 characters into the five answer boxes, answers of a line each and a press after every
// five, with drafts kept as the program keeps them, at a steady pace (a key every 10 ms by default;
// --interval MS), and prints what each keystroke
// costs the GUI thread (median and worst; its repaint apart), the longest any other event held it up (a draft being
// made ready to write), and how many drafts reached the disk: at most one per two seconds of
// typing, and one at each press, noting the record on its way to the ideas file. A keystroke must stay under 0.2 ms at
// the median and under one 60 Hz frame at worst.

#include "app/form1.h"
#include "core/drafts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    int intervalMs = 10;
    bool keepDrafts = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--interval") == 0 && i + 1 < argc)
            intervalMs = std::max(0, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--no-drafts") == 0)
            keepDrafts = false; // the floor: the same typing without drafts
    }
    QTemporaryDir dir;
    std::unique_ptr<drafts::Keeper> keeper;
    if (keepDrafts)
        keeper = std::make_unique<drafts::Keeper>(dir.filePath(QStringLiteral("drafts")));

    brightmill::Context context;
    context.drafts = keeper.get();
    auto *window = new Form1(context);
    const QString ideas = dir.filePath(QStringLiteral("ideas.txt"));
    QFile(ideas).open(QIODevice::WriteOnly); // chosen before: no question about a new file
    window->findChild<QLineEdit *>(QStringLiteral("Text7"))->setText(ideas);
    window->show();
    window->findChild<QPushButton *>(QStringLiteral("Command1"))->click(); // "Start": an exercise on show
    QCoreApplication::processEvents();
    QList<QLineEdit *> answers;
    for (const char *name : {"Text2", "Text3", "Text4", "Text5", "Text6"}) {
        auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(name));
        box->clear();
        answers << box;
    }

    constexpr int kKeys = 10000;
    const QString text = QStringLiteral("the quick brown fox jumps over the lazy dog ");
    std::vector<double> keys, paints;
    double worstOther = 0;
    QElapsedTimer wall;
    wall.start();
    constexpr int kAnswerLength = 80; // an answer of a line; five of them, then the press records them
    auto *button = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    int presses = 0;
    for (int i = 0; i < kKeys; ++i) {
        const int answer = (i / kAnswerLength) % answers.size();
        if (i > 0 && i % (kAnswerLength * answers.size()) == 0) {
            button->click();
            ++presses;
        }
        QLineEdit *box = answers[answer];
        box->setFocus();
        const QChar c = text.at(i % text.size());
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(c));
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
        keys.push_back(timer.nsecsElapsed() / 1000.0);
        timer.restart();
        QCoreApplication::processEvents(); // the repaint the key causes: Qt's drawing of the box
        paints.push_back(timer.nsecsElapsed() / 1000.0);

        // Until the next key: whatever else the event thread does (the debounced draft, ready to write).
        const qint64 next = wall.elapsed() + intervalMs;
        while (wall.elapsed() < next) {
            QElapsedTimer other;
            other.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            worstOther = std::max(worstOther, other.nsecsElapsed() / 1000.0);
        }
    }
    const double seconds = wall.elapsed() / 1000.0;
    if (keeper)
        keeper->waitForDisk();
    const int writes = keeper ? keeper->writes() : 0;

    std::sort(keys.begin(), keys.end());
    std::sort(paints.begin(), paints.end());
    const double median = keys[keys.size() / 2];
    const double worst = keys.back();
    // One debounced draft per two seconds of typing, and at each press that records, one draft
    // written at once that notes the record on its way to the ideas file.
    const int allowed = int(seconds / 2.0) + 1 + presses;
    std::printf("%d keys in %.1f s (a key every %d ms, answers of %d characters, %d presses), drafts %s\n", kKeys,
                seconds, intervalMs, kAnswerLength, presses, keeper ? "on" : "off");
    std::printf("per keystroke: median %.1f us, 99th percentile %.1f us, worst %.1f us\n", median,
                keys[keys.size() * 99 / 100], worst);
    std::printf("its repaint:   median %.1f us, 99th percentile %.1f us, worst %.1f us\n", paints[paints.size() / 2],
                paints[paints.size() * 99 / 100], paints.back());
    std::printf("longest other event between keys: %.1f us\n", worstOther);
    std::printf("drafts written: %d (at most %d for %.1f s of typing and %d presses)\n", writes, allowed, seconds,
                presses);
    const bool ok = median < 200 && worst < 16667 && worstOther < 16667 && writes <= allowed;
    std::printf("%s\n", ok ? "within limits" : "OVER A LIMIT");
    if (keeper) {
        keeper->withdraw(drafts::Section::Main);
        keeper->saveNow();
    }
    return ok ? 0 : 1;
}
