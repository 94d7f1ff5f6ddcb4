// Every language the program ships, English (no translation) among them: what each window shows fits
// the place the layout gives it. Each caption stands whole in its control, at every step of the
// workshop; each exercise says what to write before the box scrolls; and every answer an exercise
// puts into the answer boxes or quotes as an answer's form stands whole in an answer box. And every
// dialog the program opens stands whole on its screen, whatever the scale.

#include "app/form1.h"
#include "app/language.h"
#include "ui/layout.h"
#include "catalogue/catalogue.h"
#include "info/form2.h"
#include "modal.h"
#include "session.h"
#include "stimuli/stimuli.h"
#include "testsupport/windows.h"
#include "workshop/form15.h"
#include "workshop/script.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QSet>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// The languages the program speaks, as their codes: English, the texts themselves ("en"), and each
// it carries a translation of ("de").
QStringList shippedLanguages()
{
    return QStringList{QString::fromLatin1(language::kSource)} + language::shipped();
}

// The sentence of the concept fan (exercise 225) that says what goes in the five boxes ends with
// these words, in each language; a language without them here fails, so that a new language
// names its own.
const struct {
    const char *language;
    const char *end;
} kConceptFanBoxes[] = {
    {"en", "one in each box."},
    {"de", "eine in jedes Feld."},
};

// A text between quotation marks in an exercise: the form an answer takes or an example answer.
// English quotes them in single quotes ('HOW TO ...'), where an apostrophe inside a word
// (WOULDN'T, DEVIL'S, competitors') neither opens nor closes one; German in „...“. The double
// quotes of English name a control, not an answer.
const QRegularExpression kQuoted[] = {
    QRegularExpression(QStringLiteral("(?<![A-Za-z])'((?:[^']|'(?=[A-Za-z]))+)'(?![A-Za-z])")),
    QRegularExpression(QStringLiteral("\u201e([^\u201c]+)\u201c")),
};

// A caption as it is drawn: "&&" draws "&", a single "&" only underlines what follows.
QString withoutMnemonics(const QString &caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown += caption.at(i);
    }
    return shown;
}

// A caption that does not fit its control: the pixels its text needs and those the control has
// for it, across for a line and down for a wrapped label.
struct Misfit {
    QString window, control, text;
    int needed, available;
};

// Where a neighbour on show begins that lies across the line of a caption starting at x, in the
// control's own pixels: drawn over it or under it, the caption would be lost there either way.
// The control's own right edge where none does.
int neighbourFrom(const QWidget *control, int x)
{
    int right = control->width();
    const QRect place = control->geometry();
    const QList<QWidget *> siblings = control->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *sibling : siblings) {
        const QRect other = sibling->geometry();
        if (sibling == control || !sibling->isVisible() || other.isEmpty() ||
            qobject_cast<const QFocusFrame *>(sibling))
            continue; // a focus ring lies over its neighbours while it is shown
        if (other.bottom() < place.top() || other.top() > place.bottom())
            continue;
        const int left = other.left() - place.left();
        if (left > x && left < right)
            right = left;
    }
    return right;
}

// What a caption-bearing control needs and has for its text, or nothing for any other control.
std::optional<Misfit> measure(QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics(); // the control's own face
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        // The caption begins after the square and the spacing the style leaves beside it.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect text = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        const QString shown = withoutMnemonics(box->text());
        return Misfit{{},
                      {},
                      shown,
                      metrics.horizontalAdvance(shown),
                      std::min(text.right() + 1, neighbourFrom(box, text.left())) - text.left()};
    }
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        // Inside the frame (and a default button's ring) the style keeps a margin clear of text.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault() || button->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        const QString shown = withoutMnemonics(button->text());
        return Misfit{{}, {}, shown, metrics.horizontalAdvance(shown), contents.width() - margin};
    }
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const int margin = label->margin();
        QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2; // as QLabel indents a framed text
        if (indent > 0)
            room.setLeft(room.left() + indent); // every caption stands at the left
        // A label shows an "&" as it is, unless it names a buddy's key.
        const QString shown = label->buddy() ? withoutMnemonics(label->text()) : label->text();
        if (label->wordWrap()) {
            const QRect wrapped =
                metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap | label->alignment(), shown);
            return Misfit{{}, {}, shown, wrapped.height(), room.height()};
        }
        return Misfit{{},
                      {},
                      shown,
                      metrics.horizontalAdvance(shown),
                      std::min(room.right() + 1, neighbourFrom(label, room.left())) - room.left()};
    }
    return std::nullopt;
}

// Every control on show in the window whose caption does not fit it.
std::vector<Misfit> misfitsIn(QWidget *window, const QString &where)
{
    std::vector<Misfit> misfits;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (control->window() != window || !control->isVisible() || control->size().isEmpty())
            continue;
        std::optional<Misfit> measured = measure(control);
        if (!measured || measured->text.isEmpty() || measured->needed <= measured->available)
            continue;
        measured->window = where;
        measured->control = control->objectName();
        misfits.push_back(*measured);
    }
    return misfits;
}

// The misfits, each control with each text once, as a table.
QString table(const QString &language, const std::vector<Misfit> &misfits)
{
    QStringList rows{QStringLiteral("language | window | control | text | needed px | available px")};
    QSet<QString> listed;
    for (const Misfit &misfit : misfits) {
        const QString key = misfit.window.section(QLatin1Char(','), 0, 0) + QLatin1Char('\n') + misfit.control +
                            QLatin1Char('\n') + misfit.text;
        if (listed.contains(key))
            continue;
        listed.insert(key);
        rows << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6")
                    .arg(language, misfit.window, misfit.control, misfit.text)
                    .arg(misfit.needed)
                    .arg(misfit.available);
    }
    return rows.join(QLatin1Char('\n'));
}

// Closes every window the test opened, answering the question about unrecorded answers, should it
// come, with Close.
void closeAllWindows(QPointer<Form1> &main)
{
    auto question = Modal::answer(Modal::pressing(QCoreApplication::translate("ui", "Close")));
    for (int id = int(windows::Id::Form2); id < int(windows::kCount); ++id)
        testsupport::registry().close(windows::Id(id));
    if (main)
        main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete main;
}

} // namespace

class TestFit : public QObject, testsupport::Controls
{
    Q_OBJECT

    QTemporaryDir dir;
    QPointer<Form1> main;

    QWidget *inView() const override { return main; }

    // Puts exercise N on show the way a press does, then closes the window it opened, if any.
    QPlainTextEdit *show(int number)
    {
        auto *box = get<QPlainTextEdit>("Text1");
        catalogue::present(testsupport::registry(), number, {box, answerBoxes()});
        for (int id = int(windows::Id::Form2); id < int(windows::Id::Form15); ++id)
            testsupport::registry().close(windows::Id(id)); // whatever window the exercise opened
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return box;
    }

    std::array<QLineEdit *, 5> answerBoxes() const
    {
        return {get<QLineEdit>("Text2"), get<QLineEdit>("Text3"), get<QLineEdit>("Text4"), get<QLineEdit>("Text5"),
                get<QLineEdit>("Text6")};
    }

    // Whether the text stands whole in the answer box, without the box scrolling sideways to its end.
    static bool fitsWithoutScrolling(QLineEdit *box, const QString &text)
    {
        const auto cursorX = [box](int position) {
            box->setCursorPosition(position);
            box->grab(); // a paint settles how far the box has scrolled
            return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        };
        box->setText(text);
        const int start = cursorX(0);
        const int end = cursorX(int(text.size()));
        return end - start >= box->fontMetrics().horizontalAdvance(text);
    }

    // Whether the text's end stands in the exercise box before any scrolling: the baseline of the line
    // it ends on lies above the limit, at most the tails of its letters cut off below.
    static int baselineAt(QPlainTextEdit *box, int position)
    {
        QTextCursor cursor(box->document());
        cursor.setPosition(position);
        return box->cursorRect(cursor).top() + box->fontMetrics().ascent();
    }

    // Presses the workshop's button, answering the message the step shows, if any.
    static void press(QWidget *workshop)
    {
        auto seen = Modal::answer();
        QTest::mouseClick(get<QPushButton>(workshop, "Command1"), Qt::LeftButton);
    }

    // One row for each language shipped.
    static void languageRows()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        session::start(dir);
    }

    void cleanup() { closeAllWindows(main); }

    // Every caption of every window stands whole in its control, in the control's own face: the main
    // window before and after its first press, the Read Me, each stimulus window, and the workshop at
    // its introduction and after every press of its script, as the captions and prompt lines change.
    void everyCaptionFits_data() { languageRows(); }
    void everyCaptionFits()
    {
        QFETCH(QString, language);
        const language::Speaking speaking(language);
        QCOMPARE(speaking.language(), language);
        std::vector<Misfit> misfits;
        const auto add = [&misfits](QWidget *window, const QString &where) {
            QVERIFY2(window, qPrintable(where));
            for (Misfit &misfit : misfitsIn(window, where))
                misfits.push_back(std::move(misfit));
        };

        main = session::openMainWindow();
        add(main, QStringLiteral("Form1"));
        get<QLineEdit>("Text7")->setText(
            session::chosenBefore(dir.filePath(QStringLiteral("fit-%1.txt").arg(language))));
        {
            auto seen = Modal::answer();
            QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton); // the first exercise
        }
        QCOMPARE(get<QPushButton>("Command1")->text(), QCoreApplication::translate("Form1", "Next Step"));
        add(main, QStringLiteral("Form1, an exercise on show"));

        Form2::open(testsupport::registry(), main);
        add(testsupport::registry().find(windows::Id::Form2), QStringLiteral("Form2"));
        for (const stimuli::Window &row : stimuli::kWindows) {
            QWidget *window = stimuli::open(testsupport::registry(), row.id);
            add(window, window ? window->objectName() : QStringLiteral("stimulus window %1").arg(int(row.window)));
        }

        QWidget *workshop = main->openWorkshop();
        add(workshop, QStringLiteral("Form15, introduction"));
        for (int step = 1; step <= workshop::kSteps; ++step) {
            press(workshop);
            QCOMPARE(qobject_cast<Form15 *>(workshop)->stepToPerform(), step + 1);
            add(workshop, QStringLiteral("Form15, step %1").arg(step));
        }

        QVERIFY2(misfits.empty(), qPrintable(QLatin1Char('\n') + table(language, misfits)));
    }

    // What the exercise asks for, down to what goes in each box, is read without scrolling: the line the
    // prompt ends on stands in the box. The concept fan alone is explained at such length that the user
    // scrolls to its end; it says what goes in the five boxes before it explains the drawing, and that
    // sentence stands whole in the upper half of the box before any scrolling.
    void everyPromptIsSeenWhole_data() { languageRows(); }
    void everyPromptIsSeenWhole()
    {
        QFETCH(QString, language);
        const language::Speaking speaking(language);
        QCOMPARE(speaking.language(), language);
        main = session::openMainWindow();
        QStringList cut;
        for (int number = catalogue::kFirst; number <= catalogue::kLast; ++number) {
            QPlainTextEdit *box = show(number);
            QCOMPARE(box->verticalScrollBar()->value(), 0);
            const int baseline = baselineAt(box, box->document()->characterCount() - 1);
            const bool seen = baseline < box->viewport()->height();
            if (seen != (number != 225))
                cut << QStringLiteral("%1: the last line's baseline at %2 of %3 pixels")
                           .arg(number)
                           .arg(baseline)
                           .arg(box->viewport()->height());
        }
        QVERIFY2(cut.isEmpty(), qPrintable(language + QLatin1Char('\n') + cut.join(QLatin1Char('\n'))));

        const char *boxesEnd = nullptr;
        for (const auto &row : kConceptFanBoxes) {
            if (language == QLatin1String(row.language))
                boxesEnd = row.end;
        }
        QVERIFY2(
            boxesEnd,
            qPrintable(
                QStringLiteral("how the concept fan's sentence on the boxes ends in %1 is not known").arg(language)));
        QPlainTextEdit *box = show(225);
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        const QString end = QString::fromUtf8(boxesEnd);
        const int at = int(box->toPlainText().indexOf(end));
        QVERIFY2(at > 0, qPrintable(box->toPlainText()));
        const int baseline = baselineAt(box, at + int(end.size()));
        QVERIFY2(
            baseline < box->viewport()->height() / 2,
            qPrintable(QStringLiteral("its baseline at %1 of %2 pixels").arg(baseline).arg(box->viewport()->height())));
    }

    // An answer's form or an example answer that runs past the box's edge teaches the user an answer
    // that cannot be read back in one look; a sub-prompt put into an answer box that runs past its
    // edge is not read at all.
    void everyAnswerShownFitsAnAnswerBox_data() { languageRows(); }
    void everyAnswerShownFitsAnAnswerBox()
    {
        QFETCH(QString, language);
        const language::Speaking speaking(language);
        QCOMPARE(speaking.language(), language);
        main = session::openMainWindow();
        QLineEdit *answerBox = get<QLineEdit>("Text2");
        QStringList wide;
        int quoted = 0;
        for (int number = catalogue::kFirst; number <= catalogue::kLast; ++number) {
            const catalogue::Exercise *exercise = catalogue::lookup(number);
            const QString prompt = QCoreApplication::translate("catalogue", exercise->prompt);
            for (const QRegularExpression &quotes : kQuoted) {
                for (const QRegularExpressionMatch &match : quotes.globalMatch(prompt)) {
                    ++quoted;
                    if (!fitsWithoutScrolling(answerBox, match.captured(1)))
                        wide << QStringLiteral("%1: quoted: %2").arg(number).arg(match.captured(0));
                }
            }
            if (exercise->kind != catalogue::Kind::SubPrompts)
                continue;
            show(number);
            const std::array<QLineEdit *, 5> boxes = answerBoxes();
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                const QString subPrompt = boxes[i]->text();
                if (subPrompt.isEmpty() || !fitsWithoutScrolling(boxes[i], subPrompt))
                    wide << QStringLiteral("%1: in %2: %3").arg(number).arg(boxes[i]->objectName(), subPrompt);
            }
        }
        QVERIFY(quoted > 0); // the patterns still find the quotations
        QVERIFY2(wide.isEmpty(), qPrintable(language + QLatin1Char('\n') + wide.join(QLatin1Char('\n'))));
    }

    // The workshop's People box keeps the layout's width, 855 twips, where its caption fits it, as in
    // English; where a longer caption needs more it grows to the right by what it needs, clear of the
    // button (everyCaptionFits checks that the caption then fits).
    void thePeopleBoxGrowsOnlyForALongerCaption_data() { languageRows(); }
    void thePeopleBoxGrowsOnlyForALongerCaption()
    {
        QFETCH(QString, language);
        const language::Speaking speaking(language);
        QCOMPARE(speaking.language(), language);
        main = session::openMainWindow();
        QWidget *workshop = main->openWorkshop();
        QVERIFY(workshop);
        auto *box = get<QCheckBox>(workshop, "Check10");
        const int layoutWidth = ui::twips(855);
        QCOMPARE(box->x(), ui::twips(120));
        if (language == QLatin1String(language::kSource))
            QCOMPARE(box->width(), layoutWidth);
        QVERIFY2(box->width() >= layoutWidth, qPrintable(QString::number(box->width())));
        if (box->width() > layoutWidth) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const int captionLeft = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
            const int needed = captionLeft + box->fontMetrics().horizontalAdvance(withoutMnemonics(box->text()));
            QVERIFY2(
                needed > layoutWidth,
                qPrintable(QStringLiteral("%1 px wide for a caption that needs %2").arg(box->width()).arg(needed)));
        }
        QVERIFY(box->geometry().right() < get<QPushButton>(workshop, "Command1")->geometry().left());
    }

    void everyDialogStaysOnTheScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dialog");
        for (const QString &language : shippedLanguages()) {
            for (const char *dialog : {"file dialog", "message", "question", "prompt"})
                QTest::newRow(qPrintable(language + QStringLiteral(", ") + QLatin1String(dialog)))
                    << language << QString::fromLatin1(dialog);
        }
    }

    // Every dialog the program opens lies whole within the free area of its screen, every button of it
    // in view: Qt's file dialog, wider than a small screen at 200%, is shrunk to fit it, and no
    // further than the screen needs.
    void everyDialogStaysOnTheScreen()
    {
        QFETCH(QString, language);
        QFETCH(QString, dialog);
        const language::Speaking speaking(language);
        QCOMPARE(speaking.language(), language);
        main = session::openMainWindow();
        const QRect room = main->screen()->availableGeometry();
        QRect frame;
        QStringList outside;
        auto seen = Modal::answer([&](QDialog *shown) {
            frame = shown->frameGeometry();
            for (const QAbstractButton *button : shown->findChildren<QAbstractButton *>()) {
                if (button->isVisible() && !room.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                    outside << (button->text().isEmpty() ? button->objectName() : button->text());
            }
            shown->reject();
        });
        if (dialog == QLatin1String("file dialog")) {
            QTest::mouseClick(get<QPushButton>("Command2"), Qt::LeftButton); // "Choose a file to store ideas"
        } else if (dialog == QLatin1String("message")) {
            QTest::mouseClick(get<QPushButton>("Command4"), Qt::LeftButton); // "Open", with no file named
        } else if (dialog == QLatin1String("question")) {
            get<QLineEdit>("Text7")->setText(dir.filePath(QStringLiteral("new-%1.txt").arg(language)));
            QTest::mouseClick(get<QPushButton>("Command1"), Qt::LeftButton); // asks before making the file
        } else {
            QTest::mouseClick(get<QCheckBox>("Check3"), Qt::LeftButton); // the timer's length
        }
        QVERIFY(seen->shown);
        const auto rect = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1 on %2").arg(rect(frame), rect(room))));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
        if (dialog == QLatin1String("file dialog")) {
            // Still wide enough for each file's name, size and date where the screen has the room.
            QVERIFY2(frame.width() >= std::min(room.width(), 700) && frame.height() >= std::min(room.height(), 400),
                     qPrintable(QStringLiteral("%1 on %2").arg(rect(frame), rect(room))));
        }
    }

    // The measures themselves: a line longer than the box does not fit, and a caption longer than its
    // control is listed with what it needs.
    void theMeasuresFindWhatDoesNotFit()
    {
        main = session::openMainWindow();
        QVERIFY(
            !fitsWithoutScrolling(get<QLineEdit>("Text2"), QStringLiteral("TRANSPORT - PERSONAL TRANSPORT - CYCLING - "
                                                                          "CYCLING TO WORK - SHOWERS AT THE OFFICE")));
        QVERIFY(misfitsIn(main, QStringLiteral("Form1")).empty());
        const struct {
            const char *control;
            const char *caption;
        } tooLong[] = {
            {"Check10", "People of every kind"}, // a check box
            {"Check12", "Lighting"},             // its own width takes it, but "Kaleidoscopes" lies over its end
            {"Command4", "Open the ideas file"}, // a button
            {"Label1", "List five answers to each exercise, one in each box, and mind their length. "}, // a label
        };
        QStringList expected{QStringLiteral("Label3")}; // wrapped, it runs below its lower edge
        auto *wrapped = get<QLabel>("Label3");
        wrapped->setWordWrap(true);
        ui::setCaption(wrapped, QStringLiteral("Force yourself to complete each exercise before moving on, however "
                                               "long it takes and whatever else calls you away from it. "));
        for (const auto &row : tooLong) {
            ui::setCaption(get<QWidget>(row.control), QString::fromLatin1(row.caption));
            expected << QLatin1String(row.control);
        }
        QStringList found;
        for (const Misfit &misfit : misfitsIn(main, QStringLiteral("Form1"))) {
            QVERIFY2(misfit.needed > misfit.available, qPrintable(misfit.control));
            found << misfit.control;
        }
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
    }
};

QTEST_MAIN(TestFit)
#include "test_fit.moc"
