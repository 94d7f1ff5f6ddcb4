#include "app/form1.h"
#include "core/ui.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brightmill"));
    QApplication::setWindowIcon(ui::programIcon());

    ui::substituteFonts();

    auto *window = new Form1;
    window->show();
    return app.exec();
}
