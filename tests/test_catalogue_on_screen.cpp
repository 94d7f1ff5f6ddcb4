// The exercises as the main window shows them: each prompt, and what it tells the user to write, has to
// be readable in the boxes it is shown in and answered in.

#include "app/form1.h"
#include "catalogue/catalogue.h"
#include "session.h"
#include "testsupport/windows.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace {

// A text between single quotes: the form an answer takes ('HOW TO ...') or an example answer. An
// apostrophe inside a word (WOULDN'T, DEVIL'S, competitors') neither opens nor closes one.
const QRegularExpression kQuoted(QStringLiteral("(?<![A-Za-z])'((?:[^']|'(?=[A-Za-z]))+)'(?![A-Za-z])"));

} // namespace

class TestCatalogueOnScreen : public QObject, testsupport::Controls
{
    Q_OBJECT

    QTemporaryDir dir;
    QPointer<Form1> window;

    QWidget *inView() const override { return window; }

    // Puts exercise N on show the way a press does, then closes the window it opened, if any.
    QPlainTextEdit *show(int number)
    {
        auto *box = get<QPlainTextEdit>("Text1");
        catalogue::present(testsupport::registry(), number,
                           {box,
                            {get<QLineEdit>("Text2"), get<QLineEdit>("Text3"), get<QLineEdit>("Text4"),
                             get<QLineEdit>("Text5"), get<QLineEdit>("Text6")}});
        for (int id = int(windows::Id::Form2); id <= int(windows::Id::Form14); ++id)
            testsupport::registry().close(windows::Id(id)); // whatever window the exercise opened
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return box;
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

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        session::start(dir);
        window = session::openMainWindow();
    }

    void cleanupTestCase() { delete window; }

    // What the exercise asks for, down to what goes in each box, is read without scrolling: the line the
    // prompt ends on stands in the box, at most the tails of its letters cut off by the box's lower edge.
    // The concept fan alone is explained at such length that the user scrolls to its end.
    void everyPromptButTheConceptFanIsSeenWhole()
    {
        for (int number = catalogue::kFirst; number <= catalogue::kLast; ++number) {
            QPlainTextEdit *box = show(number);
            QCOMPARE(box->verticalScrollBar()->value(), 0);
            QTextCursor end(box->document());
            end.movePosition(QTextCursor::End);
            const int baseline = box->cursorRect(end).top() + box->fontMetrics().ascent();
            const bool seen = baseline < box->viewport()->height();
            QVERIFY2(seen == (number != 225),
                     qPrintable(QStringLiteral("%1: the last line's baseline at %2 of %3 pixels")
                                    .arg(number)
                                    .arg(baseline)
                                    .arg(box->viewport()->height())));
        }
    }

    // The concept fan runs past the box's edge, so it says what goes in the five boxes before it explains
    // the drawing: that sentence stands whole in the box before any scrolling.
    void conceptFanSaysWhatToWriteBeforeItScrolls()
    {
        QPlainTextEdit *box = show(225);
        QCOMPARE(box->verticalScrollBar()->value(), 0);
        const QString prompt = box->toPlainText();
        const int end = int(prompt.indexOf(QLatin1String("one in each box.")));
        QVERIFY(end > 0);
        QTextCursor cursor(box->document());
        cursor.setPosition(end + int(QStringLiteral("one in each box.").size()));
        const int baseline = box->cursorRect(cursor).top() + box->fontMetrics().ascent();
        QVERIFY2(
            baseline < box->viewport()->height() / 2,
            qPrintable(QStringLiteral("its baseline at %1 of %2 pixels").arg(baseline).arg(box->viewport()->height())));
    }

    // An answer's form or an example answer that runs past the box's edge teaches the user an answer
    // that cannot be read back in one look.
    void everyQuotedAnswerFitsAnAnswerBox()
    {
        auto *answerBox = get<QLineEdit>("Text2");
        int quoted = 0;
        for (int number = catalogue::kFirst; number <= catalogue::kLast; ++number) {
            const QString prompt = QString::fromLatin1(catalogue::lookup(number)->prompt);
            for (const QRegularExpressionMatch &match : kQuoted.globalMatch(prompt)) {
                ++quoted;
                QVERIFY2(fitsWithoutScrolling(answerBox, match.captured(1)),
                         qPrintable(QStringLiteral("%1: '%2'").arg(number).arg(match.captured(1))));
            }
        }
        QVERIFY(quoted > 0); // the pattern still finds the quotations
        // The measure itself: a line longer than the box does not fit.
        QVERIFY(!fitsWithoutScrolling(answerBox, QStringLiteral("TRANSPORT - PERSONAL TRANSPORT - CYCLING - "
                                                                "CYCLING TO WORK - SHOWERS AT THE OFFICE")));
    }
};

QTEST_MAIN(TestCatalogueOnScreen)
#include "test_catalogue_on_screen.moc"
