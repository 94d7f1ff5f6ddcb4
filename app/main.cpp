#include "app/form1.h"
#include "app/language.h"
#include "app/recovery.h"
#include "ui/accessibility.h"
#include "ui/context.h"
#include "core/drafts.h"
#include "core/endings.h"
#include "core/ideasfile.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/style.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QSessionManager>

#include <vector>

namespace {

// The command line as the manual page describes it: --help and --version, and the options every Qt
// program takes (-platform, -style and the others), which QApplication takes out of it.
QString description()
{
    return QCoreApplication::translate("main", "A creativity workshop for one person: one exercise at a time, five "
                                               "written answers each, kept in a plain-text ideas file.");
}

void describeOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(description());
    parser.addHelpOption();
    parser.addVersionOption();
}

// Help and the version are printed before anything reaches for a window system, so that they work
// where no window can open (over ssh, on a text console): on Qt's "minimal" platform, which opens
// nothing, named last so that it wins over any -platform given. Qt's own options are taken out
// as ever (--help-all lists them), and an unknown option is reported. Does not return when asked.
void answerHelpOrVersion(int argc, char *argv[])
{
    QCommandLineParser parser;
    describeOptions(parser);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's options are not known to the parser yet and count as errors here: only what is asked matters.
    (void)parser.parse(arguments);
    if (!parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("help-all")) &&
        !parser.isSet(QStringLiteral("version")))
        return;
    std::vector<char *> printing(argv, argv + argc);
    char platform[] = "-platform", minimal[] = "minimal";
    printing.push_back(platform);
    printing.push_back(minimal);
    printing.push_back(nullptr);
    int count = argc + 2;
    QApplication app(count, printing.data());
    const language::Speaking speaking(language::ofUser());
    // Described again, now in the user's language.
    QCommandLineParser answering;
    describeOptions(answering);
    answering.process(app);
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything asks for a folder: without HOME, the drafts, the settings and the ideas file
    // would otherwise part ways (Qt takes "/" for home; the ideas file takes the user database's).
    ideasfile::settleHome();
    QCoreApplication::setApplicationName(QStringLiteral("Brightmill"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRIGHTMILL_VERSION));
    answerHelpOrVersion(argc, argv);

    // A write to a pipe whose reader has gone, or past a file-size limit, must fail like any other
    // write and be reported, not end the program with the user's answers still unsaved.
    endings::catchWriteSignals();

    QApplication app(argc, argv);
    // The program's texts and Qt's in the first of the user's languages that the program speaks.
    const language::Speaking speaking(language::ofUser());
    {
        // What is left once Qt's options are out must be known: an unknown option is reported and
        // ends the program before any window opens.
        QCommandLineParser parser;
        describeOptions(parser);
        parser.process(app);
    }
    // The style the desktop or the user chose, with the program's own edges and focus rings.
    ui::useOwnStyle();
    // Under Wayland the window is matched to its menu entry by this name, as StartupWMClass does on X11.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.brightmill.Brightmill"));

    ui::substituteFonts();
    // How the program's windows, pictures and controls meet a screen reader, before any is made.
    accessibility::install();

    // The main window is all in the layout's faces. Made while the program's default face is the same,
    // its text boxes do not first load the desktop's default face, which the first paint does not show.
    // Words typed and not yet recorded are kept on disk as the user types, and put back at the next
    // start if the program ends before a press records them.
    // What the windows share, made here and handed to each: the open windows, the settings, the drafts.
    brightmill::Context context;
    drafts::Keeper keeper(drafts::Keeper::defaultFolder(), drafts::Keeper::defaultFallbacks());
    context.drafts = &keeper;
    recovery::tellWarnings(keeper, context);
    endings::catchEndingSignals(&app, [&context](int) { recovery::endNow(context); });
#ifndef QT_NO_SESSIONMANAGER
    // Words that cannot be kept anywhere hold the session's end back rather than go with it.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [&context](QSessionManager &manager) {
        if (!recovery::sessionEnding(context))
            manager.cancel();
    });
#endif
    recovery::endWithTheSession(context);

    const QFont desktopFont = QApplication::font();
    QApplication::setFont(ui::font({}));
    auto *window = new Form1(context);
    QApplication::setFont(desktopFont);
    const QStringList restored = recovery::restore(keeper, window);
    window->show();
    if (!restored.isEmpty()) {
        window->raise();
        window->activateWindow();
        ui::afterFirstPaint(window, [window, restored] {
            for (const QString &message : restored)
                ui::information(window, message);
        });
    }
    // The icon of every window without one of its own, the main window too. On X11 a window's icon is
    // read at every size and sent to the X server when it is set: after the first paint, not before.
    ui::afterFirstPaint(window, [] { QApplication::setWindowIcon(ui::programIcon()); });
    return app.exec();
}
