#include "ui/dialogs.h"

#include "ui/controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

namespace ui {
namespace {

// A message box is as wide as its text, which for "Time up!" leaves no room for the title bar to
// show "Brightmill" whole; this widens it to the title, its icon and the window buttons beside it.
void fitTitle(QMessageBox &box)
{
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) * 2 + 160;
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (grid) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
}

// The frame the window system draws around a window, as far as it is known yet.
QMargins frameOf(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// A dialog that, frame and all, would not lie whole within the free area of the screen it opens on
// (QScreen::availableGeometry: the screen without its panels) is made no larger than that area, and
// never smaller than its controls need, then moved as little as brings it into view. One that fits
// stays where Qt placed it, over its window.
void keepOnScreen(QWidget *dialog)
{
    const QWidget *parent = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QScreen *screen = QGuiApplication::screenAt(dialog->geometry().center());
    if (!screen)
        screen = parent ? parent->screen() : dialog->screen();
    if (!screen)
        return;
    // Until the window system has framed the dialog, the frame around its window stands for its own:
    // the same window manager draws both.
    QMargins frame = frameOf(dialog);
    if (frame.isNull() && parent)
        frame = frameOf(parent);
    const QRect room = screen->availableGeometry().marginsRemoved(frame);
    QRect placed = dialog->geometry();
    if (room.contains(placed))
        return;
    placed.setSize(placed.size().boundedTo(room.size()).expandedTo(dialog->minimumSize()));
    placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.x() + room.width() - placed.width())));
    placed.moveTop(std::max(room.top(), std::min(placed.top(), room.y() + room.height() - placed.height())));
    dialog->setGeometry(placed);
}

// A dialog's lists, choices and tool buttons with the program's focus ring around them, as the
// program's own controls have it; its buttons and one-line boxes are drawn with their edge and ring
// by the program's style. Done as the dialog is first shown, when Qt has made all of them; and then
// the dialog kept on its screen.
class AsOurOwn : public QObject
{
public:
    explicit AsOurOwn(QWidget *dialog) : QObject(dialog), dialog(dialog) { dialog->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        dialog->removeEventFilter(this);
        // The dialog takes its Show first, before the window system is asked to map it: a message box
        // sets its size there, and QDialog places itself over its window.
        static_cast<QObject *>(dialog)->event(event);
        for (QWidget *other : dialog->findChildren<QWidget *>()) {
            if (qobject_cast<QAbstractItemView *>(other) || qobject_cast<QComboBox *>(other) ||
                qobject_cast<QToolButton *>(other))
                showFocusRing(other);
        }
        keepOnScreen(dialog);
        return true; // taken already
    }

private:
    QWidget *dialog;
};

void message(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    messageBox(parent, icon, text)->exec();
}

} // namespace

void adoptDialog(QWidget *dialog)
{
    new AsOurOwn(dialog);
}

std::unique_ptr<QMessageBox> messageBox(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    auto box = std::make_unique<QMessageBox>(icon, QString::fromLatin1(kTitle), text, QMessageBox::Ok, parent);
    fitTitle(*box);
    adoptDialog(box.get());
    return box;
}

std::unique_ptr<QInputDialog> askDialog(QWidget *parent, const QString &question)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setWindowTitle(QString::fromLatin1(kTitle));
    dialog->setLabelText(question);
    dialog->setInputMode(QInputDialog::TextInput);
    adoptDialog(dialog.get());
    return dialog;
}

void information(QWidget *parent, const QString &text)
{
    message(parent, QMessageBox::Information, text);
}

void warning(QWidget *parent, const QString &text)
{
    message(parent, QMessageBox::Warning, text);
}

bool confirmNewFile(QWidget *parent, const QString &file)
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kTitle),
                    QCoreApplication::translate("ui", "Brightmill will keep your ideas in a new file: %1").arg(file),
                    QMessageBox::NoButton, parent);
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel);
    fitTitle(box);
    adoptDialog(&box);
    box.exec();
    return box.clickedButton() == ok;
}

bool confirmClose(QWidget *parent)
{
    QMessageBox box(QMessageBox::Question, QString::fromLatin1(kTitle),
                    QCoreApplication::translate(
                        "ui", "Your answers to this exercise are not in your ideas file yet. Close anyway?"),
                    QMessageBox::NoButton, parent);
    QPushButton *close = box.addButton(QCoreApplication::translate("ui", "Close"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("ui", "Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    fitTitle(box);
    adoptDialog(&box);
    box.exec();
    return box.clickedButton() == close;
}

QString ask(QWidget *parent, const QString &question)
{
    const std::unique_ptr<QInputDialog> dialog = askDialog(parent, question);
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    return dialog->textValue();
}

} // namespace ui
