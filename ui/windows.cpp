#include "ui/windows.h"

#include "ui/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QAction>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace windows {

namespace {

// How long after a window is shown beside the one in use the desktop may still hand it the keyboard
// as it maps it. Past this, the window becomes active only because the user turned to it.
constexpr int kMappingMs = 2000;

// How long a screen reader takes over a new window's burst of events (Orca prunes its queue as a
// flood, and the notice of the press that opened the window was among what it dropped).
constexpr int kSettleMs = 800;

bool inside(QObject *object, const QWidget *window)
{
    auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->window() == window;
}

/*
 * A window shown beside the window in use, until the user turns to it. A desktop that activates
 * every window it maps (a Wayland compositor decides for itself) is asked, once the
 * window has the keyboard, to give it back to the window in use. Where it refuses, what the user
 * types goes on where the user was typing (letters, Tab, the window's keys such as Ctrl+Return),
 * so no word lands in a window the user never turned to, until the user clicks in that window or
 * goes back to the window in use. Either way the window in use then says its notice again, which a
 * screen reader may have dropped among the new window's events.
 *
 * A screen reader follows the desktop's keyboard, not the keys passed on: it would read the new
 * window while the user types in the answers. So while one is on, once the window in use has said
 * its notice, a refused window keeps the keyboard as if the user had turned to it, and its notice
 * says so and how to go back (Ctrl+W closes it, and the desktop gives the keyboard to the window
 * under it).
 */
class BesideWatch : public QObject
{
public:
    BesideWatch(QWidget *window, QWidget *inUse, std::function<void(QWidget *)> askBack, int settleMs,
                std::function<bool()> readerOn)
        : QObject(window), window(window), inUse(inUse), askBack(std::move(askBack)), settleMs(settleMs),
          readerOn(std::move(readerOn))
    {
        qApp->installEventFilter(this);
        mapping.setSingleShot(true);
        mapping.setInterval(kMappingMs);
        connect(&mapping, &QTimer::timeout, this, [this] {
            if (!forwarding)
                end();
        });
        mapping.start();
    }

    // The user has turned to the window (or opened it again): it behaves as any other.
    void end()
    {
        forwarding = false;
        qApp->removeEventFilter(this);
        mapping.stop();
        deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!inUse) {
            end();
            return false;
        }
        switch (event->type()) {
        case QEvent::WindowActivate:
            if (watched == inUse) {
                // The keyboard is back where it was, or the user went back. (Before the window
                // took it, this is only the desktop settling, after another window closed.)
                if (forwarding)
                    end();
            } else if (watched == window && mapping.isActive()) {
                // The desktop gave the window the keyboard as it mapped it: ask for it back once
                // the desktop is done with its own activation.
                mapping.stop();
                forwarding = true;
                // (Each runs only while the window in use is still there.)
                QWidget *back = inUse;
                QTimer::singleShot(0, back, [back, ask = askBack] { ask(back); });
                QTimer::singleShot(settleMs, back, [back, watch = QPointer<BesideWatch>(this)] {
                    if (watch && watch->keptForReader())
                        return;
                    accessibility::announceAgain(back);
                });
            }
            return false;
        case QEvent::MouseButtonPress:
            if (inside(watched, window))
                end();
            return false;
        case QEvent::Hide:
            if (watched == window)
                end();
            return false;
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (forwarding && inside(watched, window))
                return forward(static_cast<QKeyEvent *>(event));
            return false;
        default:
            return false;
        }
    }

private:
    // The desktop still keeps the keyboard in the window and a screen reader is on: the window keeps
    // it, and says what the window in use said, where it is, and the way back.
    bool keptForReader()
    {
        if (!forwarding || !window->isActiveWindow() || !readerOn())
            return false;
        const QString told = accessibility::lastNotice(inUse);
        const QString here =
            QCoreApplication::translate("ui", "The %1 window has the keyboard. Ctrl+W closes it and takes you back.")
                .arg(window->windowTitle());
        end();
        accessibility::announce(window, told.isEmpty() ? here : told + QLatin1Char(' ') + here);
        return true;
    }

    // The window in use's own action for the key, as its shortcuts would find it when it has the
    // keyboard: an enabled action of the whole window (or of the program), on a widget that shows. A
    // key of the keypad (Enter) is the same key as on the main block.
    QAction *actionFor(const QKeyEvent &key) const
    {
        const QKeySequence typed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
        const auto actions = inUse->findChildren<QAction *>();
        for (QAction *action : actions) {
            if (!action->isEnabled() || !action->shortcuts().contains(typed))
                continue;
            const Qt::ShortcutContext context = action->shortcutContext();
            if (context != Qt::WindowShortcut && context != Qt::ApplicationShortcut)
                continue;
            const QList<QObject *> on = action->associatedObjects();
            if (std::any_of(on.begin(), on.end(), [this](QObject *object) {
                    auto *widget = qobject_cast<QWidget *>(object);
                    return widget && widget->window() == inUse && widget->isVisible();
                }))
                return action;
        }
        return nullptr;
    }

    // Hands a key meant for the window in use to it: to its own shortcuts first, as when it has the
    // keyboard, and otherwise to its focused control.
    bool forward(QKeyEvent *key)
    {
        QWidget *target = inUse->focusWidget() ? inUse->focusWidget() : inUse.data();
        if (key->type() == QEvent::ShortcutOverride) {
            key->accept(); // this window's own shortcuts keep quiet; the key press comes next
            return true;
        }
        if (key->type() == QEvent::KeyPress) {
            // Asked again while the user's own key is the last input: a desktop that takes only the
            // last key press as the user's (GNOME's) refused the request made as the window mapped,
            // which carried the release of the press's Ctrl or Return.
            askBack(inUse);
            QKeyEvent override(QEvent::ShortcutOverride, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                               key->count());
            override.ignore();
            QCoreApplication::sendEvent(target, &override);
            if (!override.isAccepted()) {
                if (QAction *action = actionFor(*key)) {
                    action->trigger();
                    return true;
                }
            }
        }
        QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                       key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(target, &copy);
        return true;
    }

    QWidget *window;
    QPointer<QWidget> inUse;
    std::function<void(QWidget *)> askBack;
    int settleMs;
    std::function<bool()> readerOn;
    QTimer mapping;
    bool forwarding = false;
};

void endWatches(QWidget *window)
{
    const QObjectList children = window->children();
    for (QObject *child : children) {
        if (auto *watch = dynamic_cast<BesideWatch *>(child))
            watch->end();
    }
}

} // namespace

Registry::Registry()
    : askBack([](QWidget *window) { window->activateWindow(); }), settleMs(kSettleMs),
      readerOn([] { return QAccessible::isActive(); })
{
}
Registry::~Registry() = default;

void Registry::track(Id id, QWidget *window)
{
    places[static_cast<std::size_t>(id)] = window;
}

QWidget *Registry::find(Id id) const
{
    QWidget *window = places[static_cast<std::size_t>(id)];
    // A closed window lingers until its deferred deletion; it is gone all the same.
    return window && window->isVisible() ? window : nullptr;
}

QWidget *Registry::open(Id id, const std::function<QWidget *()> &create, Show show, QWidget *inUse)
{
    QWidget *window = find(id);
    if (!window) {
        window = create();
        track(id, window);
        // Ctrl+W closes the window as its close button does, with its closing rule.
        auto *close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
        QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
    }
    endWatches(window);
    if (show == Show::Beside) {
        // Mapped without taking the focus (on X11 the window manager is told the user did not ask
        // for it); the attribute is for this showing only, so a later opening by the user activates.
        if (!inUse)
            inUse = QApplication::activeWindow();
        // Watched from before it is shown, as some desktops activate a window as it is shown. On X11
        // the window manager keeps the focus where it is, and a window there becomes active only
        // when the user turns to it (a click or Alt+Tab the moment it opens included).
        if (inUse && inUse != window && !window->isVisible() && QGuiApplication::platformName() != QLatin1String("xcb"))
            new BesideWatch(window, inUse, askBack, settleMs, readerOn);
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        window->raise();
        window->setAttribute(Qt::WA_ShowWithoutActivating, false);
        return window;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void Registry::close(Id id)
{
    if (QWidget *window = find(id)) {
        if (window->close())
            places[static_cast<std::size_t>(id)] = nullptr;
    }
}

void Registry::setAskBack(std::function<void(QWidget *)> ask)
{
    askBack = std::move(ask);
}

void Registry::setSettleTime(int ms)
{
    settleMs = ms;
}

void Registry::setScreenReaderOn(std::function<bool()> on)
{
    readerOn = std::move(on);
}

} // namespace windows
