// The Read Me text's layout (paragraphs, the question lines, the contact lines) and the Suggestions message.

#include "info/readme.h"
#include "testsupport/testsupport.h"
#include "workshop/script.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QString kBlankLine = QStringLiteral("\r\n\r\n");
const QString kLineBreak = QStringLiteral("\r\n");

// The makers as the text must name them, written out here rather than taken from the constants the
// text is made from, so that a change to either shows.
const QString kWeb = QStringLiteral("https://www.brightmill.example");
const QString kEmail = QStringLiteral("ideas@brightmill.example");
const QString kTeam = QStringLiteral("The Brightmill Team");
const QString kStudyTitle = QStringLiteral("The Brightmill Guide to Creativity and Innovation");

// The text's paragraphs: 23 pieces of guidance, then the signature block.
QStringList paragraphs()
{
    return info::readMeText().split(kBlankLine);
}

bool isQuestionPiece(int number)
{
    return number >= 12 && number <= 23;
}

} // namespace

class TestReadMe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paragraphsAreSeparatedByBlankLines()
    {
        const QStringList parts = paragraphs();
        QCOMPARE(parts.size(), 24);
        for (int i = 0; i < parts.size(); ++i) {
            QVERIFY2(!parts[i].isEmpty(), qPrintable(QStringLiteral("paragraph %1 is empty").arg(i + 1)));
            // A third line break next to a blank line would leave an empty piece at a paragraph's edge.
            QVERIFY2(!parts[i].startsWith(QLatin1Char('\r')) && !parts[i].startsWith(QLatin1Char('\n')),
                     qPrintable(QStringLiteral("paragraph %1 starts with a line break").arg(i + 1)));
            QVERIFY2(!parts[i].endsWith(QLatin1Char('\r')) && !parts[i].endsWith(QLatin1Char('\n')),
                     qPrintable(QStringLiteral("paragraph %1 ends with a line break").arg(i + 1)));
        }
        QVERIFY(!info::readMeText().contains(QStringLiteral("\r\n\r\n\r\n")));
    }

    void everyLineBreakIsCarriageReturnLineFeed()
    {
        QString text = info::readMeText();
        text.remove(kLineBreak);
        QVERIFY(!text.contains(QLatin1Char('\r')));
        QVERIFY(!text.contains(QLatin1Char('\n')));
    }

    void textIsPrintableAscii()
    {
        QString text = info::readMeText();
        text.remove(kLineBreak);
        const QString unprintable = testsupport::unprintable(text);
        QVERIFY2(unprintable.isEmpty(), qPrintable(unprintable));
    }

    void textStartsWithTheFirstPiece()
    {
        const QString text = info::readMeText();
        QVERIFY(!text.isEmpty());
        QVERIFY2(text[0].isLetter(), qPrintable(text.left(20)));
        QVERIFY(!text.startsWith(QStringLiteral("...")));
    }

    void guidancePieces_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<bool>("question");
        for (int number = 1; number <= 23; ++number)
            QTest::addRow("piece %d", number) << number << isQuestionPiece(number);
    }

    // The twelve questions, and only they, begin with three full stops; every piece of guidance is one line.
    void guidancePieces()
    {
        QFETCH(int, piece);
        QFETCH(bool, question);
        const QStringList parts = paragraphs();
        QCOMPARE(parts.size(), 24);
        const QString &text = parts[piece - 1];
        QVERIFY2(!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')), qPrintable(text));
        QCOMPARE(text.startsWith(QStringLiteral("...")), question);
        if (question) {
            QVERIFY2(text.size() > 3 && text[3].isLetter(), qPrintable(text));
            QVERIFY2(text.endsWith(QLatin1Char('?')), qPrintable(text));
        }
    }

    void questionsAreDistinct()
    {
        const QStringList parts = paragraphs();
        QCOMPARE(parts.size(), 24);
        QStringList questions = parts.mid(11, 12);
        QCOMPARE(questions.size(), 12);
        questions.removeDuplicates();
        QCOMPARE(questions.size(), 12);
    }

    // Piece 11 recommends the makers' study under the title the workshop's introduction gives it, and
    // says where to find it.
    void pieceElevenNamesTheStudyAndWhereItIs()
    {
        const QStringList parts = paragraphs();
        QCOMPARE(parts.size(), 24);
        QVERIFY2(parts[10].contains(kWeb), qPrintable(parts[10]));
        QVERIFY2(parts[10].contains(kStudyTitle), qPrintable(parts[10]));
        const workshop::Paragraphs intro = workshop::introduction();
        const QString recommendation = QString::fromLatin1(intro.first[intro.count - 1]);
        QVERIFY2(recommendation.contains(kStudyTitle), qPrintable(recommendation));
    }

    // What the guidance must still say after any rewording. Where it says what the user does, on the first
    // screen, it asks for the one problem that every "your problem" means, and gives the way out that the
    // workshop gives too: a task that touches something painful or cannot be done safely is left for five
    // other ideas. Where it says how to start, it tells how a personal problem reads the exercises and what to
    // do with an exercise that cannot be done at once, and that the ideas file is plain text to keep private.
    void piecesSay_data()
    {
        QTest::addColumn<int>("piece");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("what you do") << 2
                                     << QStringList{"one problem or goal", "Do every task you can", "painful",
                                                    "cannot do safely", "five other ideas"};
        QTest::newRow("how to start") << 6
                                      << QStringList{"\"Start\"", "the one you chose", "personal", "come back",
                                                     "plain text"};
    }

    void piecesSay()
    {
        QFETCH(int, piece);
        QFETCH(QStringList, phrases);
        const QStringList parts = paragraphs();
        QCOMPARE(parts.size(), 24);
        const QString &text = parts[piece - 1];
        for (const QString &phrase : phrases)
            QVERIFY2(text.contains(phrase), qPrintable(phrase + QLatin1String(": ") + text));
    }

    // Every box of the main window that opens a window of pictures, words or the insight chart is named,
    // so none stands on screen unexplained.
    void everyWindowBoxIsExplained()
    {
        const QString text = info::readMeText();
        for (const char *caption : {"Cartoons", "Environments", "Animals", "Words", "Confusion", "People", "Texture",
                                    "Light", "Kaleidoscopes", "Increasing Creative Output"})
            QVERIFY2(text.contains(QLatin1Char('"') + QLatin1String(caption) + QLatin1Char('"')), caption);
    }

    // A control is named by its caption in double quotes ("Set Timer"), never bare or in single quotes.
    void controlsAreNamedInDoubleQuotes()
    {
        const QRegularExpression unquoted(QStringLiteral("\\b(?:tick|untick|press|click)\\s+[A-Z']"));
        for (const QString &paragraph : paragraphs())
            QVERIFY2(!paragraph.contains(unquoted), qPrintable(paragraph));
    }

    // Signature, then the web and e-mail addresses directly under it, and nothing after the last.
    void textEndsWithTheSignatureBlock()
    {
        const QStringList parts = paragraphs();
        QCOMPARE(parts.size(), 24);
        QCOMPARE(parts.last().split(kLineBreak), (QStringList{kTeam, kWeb, kEmail}));

        const QString text = info::readMeText();
        QVERIFY(text.endsWith(kBlankLine + kTeam + kLineBreak + kWeb + kLineBreak + kEmail));
        QVERIFY(text.endsWith(kEmail));
    }

    // Word for word what tests/fixtures/readme.txt holds: a change to any piece shows here.
    void textIsTheSameAtEveryBuild()
    {
        const QString difference =
            testsupport::differenceFromGolden(info::readMeText().toUtf8(), QStringLiteral("readme.txt"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void suggestionsText()
    {
        QCOMPARE(info::suggestionsText(), QStringLiteral("Please send suggestions, issues etc... to ") + kEmail);
    }
};

QTEST_GUILESS_MAIN(TestReadMe)
#include "test_readme.moc"
