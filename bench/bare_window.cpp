// The floor for the start-up benchmark: the least a Qt Widgets program does to put a window on the
// screen, one line of text in a label. Built with the benchmarks, so it has the program's build type and Qt.

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("One line of text"));
    label.show();
    return app.exec();
}
