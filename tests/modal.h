#pragma once

/*
 * Answers the modal dialog that a blocking call is about to show. Arm it
 * before the call: a zero-delay timer waits for the dialog, records what it
 * showed, then accepts it or lets a handler fill and close it. The dialog is
 * always closed before anything is asserted, so a failed check never leaves
 * a dialog open to hang the test. Once the test lets go of what answer()
 * returned, the answer is disarmed, so it is [[nodiscard]]: an answer
 * dropped at once would leave the dialog waiting for the test's timeout.
 */

#include "ui/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

struct ModalSeen {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString objectName;
    QStringList buttons;   // a message box's buttons, in the order they were added
    QString defaultButton; // the one Enter presses
    QSize size;
};

// What answer() returns: keep it until the dialog has come and gone, then read what it showed.
class [[nodiscard]] ModalAnswer
{
public:
    explicit ModalAnswer(std::shared_ptr<ModalSeen> seen) : seen(std::move(seen)) {}

    const ModalSeen &operator*() const { return *seen; }
    const ModalSeen *operator->() const { return seen.get(); }
    // Kept somewhere else, for an answer armed inside another dialog's handler.
    operator std::shared_ptr<ModalSeen>() const { return seen; }

private:
    std::shared_ptr<ModalSeen> seen;
};

class Modal
{
public:
    using Handler = std::function<void(QDialog *)>;

    // A handler that presses the message box's button with that caption.
    static Handler pressing(const QString &caption)
    {
        return [caption](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                for (QAbstractButton *button : box->buttons()) {
                    if (button->text() == caption) {
                        button->click();
                        return;
                    }
                }
            }
        };
    }

    // What a message that came while the user typed did with their keys.
    struct Raced {
        bool stayed = false;   // it was still there after the keys that raced it
        bool returned = false; // Return, the first key after the user's pause, closed it
    };

    // A handler for a message that comes while the user types: typing goes on as the desktop sends
    // the keys, to the message's window, which has the keyboard now, and ends with the user's pause;
    // then Return.
    static Handler typedOn(std::function<void(QWindow *keys)> typing, std::shared_ptr<Raced> raced)
    {
        return [typing, raced](QDialog *dialog) {
            // On a desktop the message's default button has the keyboard as it shows; offscreen, nothing
            // of it has.
            if (!dialog->focusWidget()) {
                for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                    if (button->isDefault())
                        button->setFocus();
                }
            }
            typing(dialog->windowHandle());
            raced->stayed = dialog->isVisible();
            if (raced->stayed) {
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
                raced->returned = !dialog->isVisible();
            }
        };
    }

    // Arms an answer for the next modal dialog. The handler, if any, must close the dialog.
    [[nodiscard]] static ModalAnswer answer(Handler handler = {})
    {
        auto seen = std::make_shared<ModalSeen>();
        poll(seen, std::move(handler), 200);
        return ModalAnswer(seen);
    }

private:
    static void poll(std::shared_ptr<ModalSeen> seen, Handler handler, int triesLeft)
    {
        QTimer::singleShot(0, qApp, [seen, handler, triesLeft] {
            if (seen.use_count() == 1)
                return; // the test has moved on: never answer somebody else's dialog
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                if (triesLeft > 0)
                    poll(seen, handler, triesLeft - 1);
                return;
            }
            seen->shown = true;
            seen->title = dialog->windowTitle();
            seen->objectName = dialog->objectName();
            seen->size = dialog->size();
            if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
                seen->text = box->text();
                seen->icon = box->icon();
                for (QAbstractButton *button : box->buttons())
                    seen->buttons << button->text();
                if (box->defaultButton())
                    seen->defaultButton = box->defaultButton()->text();
            }
            if (handler)
                handler(dialog);
            else
                dialog->accept();
            if (dialog->isVisible())
                dialog->reject();
        });
    }
};
