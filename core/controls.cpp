#include "core/controls.h"

#include "core/accessibility.h"
#include "core/ui.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QPointer>
#include <QValidator>

#include <limits>

namespace ui {

Button::Button(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {}

void Button::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

CheckBox::CheckBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent)
{
    accessibility::ensureInstalled();
}

namespace {

// Accepts any text up to the limit; a change beyond it is undone whole by the box, and told.
class LengthLimit : public QValidator
{
public:
    LengthLimit(QLineEdit *box, int limit) : QValidator(box), box(box), limit(limit) {}

    State validate(QString &input, int &) const override
    {
        if (input.size() <= limit)
            return Acceptable;
        refuseForLength(box, limit);
        return Invalid;
    }

private:
    QLineEdit *box;
    int limit;
};

} // namespace

TextBox::TextBox(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(std::numeric_limits<int>::max()); // the limit refuses, it never cuts
    setValidator(new LengthLimit(this, kLineLimit));
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
        deselect();
        end(false);
    }
}

TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent) {}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasText() && source->text().size() > kPasteLimit) {
        refuseForLength(this, kPasteLimit);
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void refuseForLength(QWidget *box, int limit)
{
    // One message for one refusal, after the edit that was refused has been undone.
    static bool telling = false;
    if (telling)
        return;
    telling = true;
    QPointer<QWidget> where = box;
    QMetaObject::invokeMethod(
        qApp,
        [where, limit] {
            const QString most = QLocale(QLocale::English).toString(limit);
            const QString what = qobject_cast<QLineEdit *>(where.data())
                                     ? QObject::tr("This box holds up to %1 characters.").arg(most)
                                     : QObject::tr("One paste can add up to %1 characters to this box.").arg(most);
            ui::warning(where ? where->window() : nullptr,
                        QObject::tr("That text is too long to add here. %1 Nothing was added, and what the box held "
                                    "is still there.")
                            .arg(what));
            telling = false;
        },
        Qt::QueuedConnection);
}

ClientArea::ClientArea(QWidget *parent) : QWidget(parent)
{
    accessibility::ensureInstalled();
}

} // namespace ui
