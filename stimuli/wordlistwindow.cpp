#include "stimuli/wordlistwindow.h"

#include "ui/controls.h"
#include "ui/layout.h"
#include "stimuli/wordlists.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <iterator>

namespace {

struct WordListLayout {
    stimuli::Id id;
    const char *caption;
    int clientWidth, clientHeight;
    int left, top, width, height; // the text box
    QString (*text)();
};

const WordListLayout kLayouts[] = {
    {stimuli::Id::Confusion, QT_TRANSLATE_NOOP("stimuli", "Confusion"), 7620, 4740, 120, 120, 7335, 4455,
     &stimuli::confusionText},
    {stimuli::Id::RandomWords, QT_TRANSLATE_NOOP("stimuli", "Random Words"), 7020, 4800, 120, 120, 6735, 4575,
     &stimuli::randomWordsText},
};

const WordListLayout &layoutOf(stimuli::Id id)
{
    const auto found = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                    [id](const WordListLayout &layout) { return layout.id == id; });
    Q_ASSERT(found != std::end(kLayouts)); // only the word lists are made here
    return *found;
}

} // namespace

WordListWindow::WordListWindow(stimuli::Id id)
    : StimulusWindow(id, layoutOf(id).caption, layoutOf(id).clientWidth, layoutOf(id).clientHeight)
{
    const WordListLayout &layout = layoutOf(id);
    auto *box = new QPlainTextEdit(this);
    box->setObjectName(QStringLiteral("Text1"));
    box->setAccessibleName(QCoreApplication::translate("stimuli", layout.caption));
    box->setGeometry(ui::twips(layout.left), ui::twips(layout.top), ui::twips(layout.width), ui::twips(layout.height));
    // The desktop's own small sans-serif face: the columns line up only roughly, as intended.
    QFont font = QApplication::font();
    font.setPointSize(8);
    box->setFont(font);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WordWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on, as in every other box; a list of words has no use for a tab character. Alone in
    // its window, the box keeps the focus, where Qt would type the tab after all.
    box->setTabChangesFocus(true);
    box->installEventFilter(this);
    ui::setBoxText(box, layout.text());
    ui::showFocusRing(box); // the style shows no focus on a multi-line box
    box->setFocus();
}

WordListWindow::~WordListWindow() = default;

bool WordListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return StimulusWindow::eventFilter(watched, event);
}
