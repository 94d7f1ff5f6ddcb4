// Presses the main button 10,000 times, five answers each, and prints the median
// press time of every block of 1,000 presses. The log box grows with every record;
// the cost of a press must not.

#include "app/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QTemporaryDir dir;

    brightmill::Context context;
    auto *window = new Form1(context);
    const QString ideas = dir.filePath(QStringLiteral("ideas.txt"));
    QFile(ideas).open(QIODevice::WriteOnly); // chosen before: no question about a new file
    window->findChild<QLineEdit *>(QStringLiteral("Text7"))->setText(ideas);
    window->show();
    auto *button = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    QList<QLineEdit *> answers;
    for (const char *name : {"Text2", "Text3", "Text4", "Text5", "Text6"})
        answers << window->findChild<QLineEdit *>(QString::fromLatin1(name));

    button->click(); // "Start": nothing to record yet
    constexpr int kBlocks = 10;
    constexpr int kPerBlock = 1000;
    std::vector<double> medians;
    for (int block = 0; block < kBlocks; ++block) {
        std::vector<double> times;
        for (int i = 0; i < kPerBlock; ++i) {
            for (int a = 0; a < answers.size(); ++a)
                answers[a]->setText(QStringLiteral("answer %1 of press %2").arg(a + 1).arg(block * kPerBlock + i));
            QElapsedTimer timer;
            timer.start();
            button->click();
            QCoreApplication::processEvents(); // the repaint the press causes
            times.push_back(timer.nsecsElapsed() / 1000.0);
        }
        std::nth_element(times.begin(), times.begin() + kPerBlock / 2, times.end());
        medians.push_back(times[kPerBlock / 2]);
        std::printf("presses %5d-%5d: median %8.1f us\n", block * kPerBlock + 1, (block + 1) * kPerBlock,
                    medians.back());
    }
    const double ratio = medians.back() / medians.front();
    std::printf("last block / first block: %.2f (%s)\n", ratio, ratio <= 1.3 ? "within 1.3" : "OVER 1.3");
    window->close();
    return ratio <= 1.3 ? 0 : 1;
}
