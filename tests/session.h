#pragma once

/*
 * What every window test starts from: a home folder of its own (the settings
 * store lives under it), the faces the layouts name, Qt's own dialogs, and a
 * main window as a first run shows it.
 */

#include "app/form1.h"
#include "ui/accessibility.h"
#include "core/settingsstore.h"
#include "ui/fonts.h"
#include "ui/layout.h"
#include "ui/style.h"
#include "modal.h"
#include "testsupport/testsupport.h"
#include "testsupport/windows.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace session {

inline void start(const QTemporaryDir &home)
{
    qputenv("HOME", home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    ui::useOwnStyle(); // over Fusion, or whatever -style or QT_STYLE_OVERRIDE names, as the program does
    ui::substituteFonts();
    accessibility::install();                       // as the program does at start
    QApplication::setWindowIcon(ui::programIcon()); // as the program sets it after its first paint
}

// A main window on screen, with no ideas-file path kept from before.
inline Form1 *openMainWindow()
{
    testsupport::context().settings.remove(QStringLiteral("brightmill"), QStringLiteral("brightmill"),
                                           QStringLiteral("text7"));
    auto *window = new Form1(testsupport::context());
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("the main window did not appear");
    // What the window leaves until after its first paint (the log's face) is done by now.
    QCoreApplication::processEvents();
    return window;
}

using testsupport::child;
using testsupport::contents;

// Closes the window as a user would, answering the question about unrecorded answers, should it
// come, with the button of that caption; returns what the question showed.
inline ModalSeen closeAnswering(QWidget *window, const QString &button)
{
    auto seen = Modal::answer(Modal::pressing(button));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return *seen;
}

// Whether it was the question a window asks before unrecorded answers are lost, Cancel its default.
inline bool isCloseQuestion(const ModalSeen &seen)
{
    return seen.title == QLatin1String("Brightmill") &&
           seen.text == QLatin1String("Your answers to this exercise are not in your ideas file yet. Close anyway?") &&
           QSet<QString>(seen.buttons.cbegin(), seen.buttons.cend()) == QSet<QString>({"Close", "Cancel"}) &&
           seen.defaultButton == QLatin1String("Cancel");
}

// An ideas file the user chose before: it exists (made empty if nothing stands there), so no press
// asks about making it.
inline QString chosenBefore(const QString &file)
{
    if (!QFileInfo::exists(file))
        QFile(file).open(QIODevice::WriteOnly);
    return file;
}

// The main window's five answer boxes, Text2 to Text6.
inline QLineEdit *answerBox(const QWidget *main, int i)
{
    return child<QLineEdit>(main, qPrintable(QStringLiteral("Text%1").arg(i + 2)));
}

// Types one answer into each box, as a user does, over whatever the box held.
inline void typeAnswers(const QWidget *main, const QStringList &texts)
{
    for (int i = 0; i < 5; ++i) {
        answerBox(main, i)->clear();
        QTest::keyClicks(answerBox(main, i), texts.at(i));
    }
}

inline QStringList answerTexts(const QWidget *main)
{
    QStringList texts;
    for (int i = 0; i < 5; ++i)
        texts << answerBox(main, i)->text();
    return texts;
}

// What the window last had a screen reader say, which nothing on screen shows: the words its focused
// control carries before its own name, read out with the focus, or else a notification of no size,
// as screen readers speak it when it appears; empty if none.
inline QString announced(QWidget *window)
{
    if (QWidget *focused = window->focusWidget(); focused && focused->property("brightmillOwnName").isValid()) {
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(focused);
        const QString own = focused->property("brightmillOwnName").toString();
        const QString name = read ? read->text(QAccessible::Name) : QString();
        if (name.endsWith(QLatin1Char(' ') + own))
            return name.chopped(own.size() + 1);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Said as an announcement of the window's, which leaves nothing in the window to read back.
    return window->window()->property("brightmillLastNotice").toString();
#endif
    auto *notice = window->findChild<QWidget *>(QStringLiteral("brightmillNotice"));
    if (!notice || notice->isHidden() || !notice->size().isEmpty())
        return QString();
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(notice);
    if (!spoken || spoken->role() != QAccessible::Notification)
        return QString();
    return spoken->text(QAccessible::Name);
}

// How the user's typing meets a message that comes unasked: keys typed until it is due, so that it
// waits for the pause after them; keys that go on after it has come (held back to its limit by
// typing that never paused); or a pause before it, so that it comes at once, and typing that starts
// again as it comes.
enum class Race { Before, During, After };

// The time as the program's watch of the keys reads it (testsupport::context().unasked), moved on
// by the test, so that no test waits for a pause in real time. Given for as long as it lives.
class KeyClock
{
public:
    KeyClock()
    {
        testsupport::context().unasked.setClock([this] { return now; });
    }
    ~KeyClock() { testsupport::context().unasked.setClock({}); }
    KeyClock(const KeyClock &) = delete;
    KeyClock &operator=(const KeyClock &) = delete;

    void pass(int ms) { now += ms; }
    // Types the text as a user does, a key every interval ("\t" is Tab): as the desktop sends keys,
    // to a window (to whichever of its controls has the focus), or straight to a control.
    template <class Target>
    void type(Target *into, const QString &text, int interval = 100)
    {
        for (const QChar c : text) {
            now += interval;
            QTest::keyClick(into, c.toLatin1());
        }
    }

private:
    qint64 now = 0;
};

// A dark colour scheme such as desktops give: light text on dark ground, a bright highlight.
inline QPalette darkScheme()
{
    QPalette dark(QColor(53, 53, 58), QColor(37, 37, 40)); // button, window
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(24, 24, 26));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, QColor(24, 24, 26));
    return dark;
}

} // namespace session
