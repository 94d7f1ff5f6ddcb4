#include "app/form1.h"
#include "core/ui.h"

#include <QApplication>

#include <csignal>

int main(int argc, char *argv[])
{
    // A write to a pipe whose reader has gone, or past a file-size limit, must fail like any other
    // write and be reported, not end the program with the user's answers still unsaved.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brightmill"));
    // Under Wayland the window is matched to its menu entry by this name, as StartupWMClass does on X11.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.brightmill.Brightmill"));
    QApplication::setWindowIcon(ui::programIcon());

    ui::substituteFonts();

    auto *window = new Form1;
    window->show();
    return app.exec();
}
