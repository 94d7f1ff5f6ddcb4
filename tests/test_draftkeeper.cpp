// The drafts engine without any window: the words each window hands it are written whole and come back
// at the next start as they were, a draft damaged on disk never takes the start down, and a folder that
// refuses a draft sends it to the fallback. (The windows' side of drafts is tested in test_drafts.)

#include "core/drafts.h"
#include "core/draftsections.h"
#include "testsupport/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

using testsupport::contents;

namespace {

// As the program tells them: the catalogue's numbers, and workshop steps 2 to 57 whose press records
// instructions and answers.
const drafts::Checks kChecks{
    [](int number) { return number >= 1 && number <= 329; },
    [](int step) -> std::optional<drafts::WorkshopDraft::Kept> {
        if (step < 2 || step > 57)
            return std::nullopt;
        return drafts::WorkshopDraft::Kept{true, false, true};
    },
};

QJsonObject readable(const QJsonObject &sections)
{
    return drafts::readable(sections, kChecks);
}

const drafts::Texts kAnswers = {QStringLiteral("a bridge"), QStringLiteral("über den Fluss"),
                                QStringLiteral("two\r\nlines"), QString(), QStringLiteral(" ")};

drafts::MainDraft exerciseInProgress()
{
    drafts::MainDraft draft;
    draft.exercise = 151;
    draft.solutionOnly = true;
    draft.answers = kAnswers;
    draft.path = QStringLiteral("~/ideas.txt");
    return draft;
}

drafts::MainDraft pathAlone()
{
    drafts::MainDraft draft;
    draft.pathOnly = true;
    draft.path = QStringLiteral("/tmp/ideas.txt");
    return draft;
}

drafts::WorkshopDraft workshopStep(bool words)
{
    drafts::WorkshopDraft draft;
    draft.step = 7;
    draft.path = QStringLiteral("ideas.txt");
    if (words) {
        draft.instructions = QStringLiteral("Write a story.\r\nThen another.");
        draft.answers = kAnswers;
    }
    return draft;
}

// A draft as an earlier run leaves it, with the main window's section and what the row adds to it.
QByteArray leftDraft(const QJsonObject &main, const QJsonObject &extra = {})
{
    QJsonObject root{{"version", 1}, {"count", 3}, {"sections", QJsonObject{{"main", main}}}};
    for (auto field = extra.begin(); field != extra.end(); ++field)
        root.insert(field.key(), field.value());
    return QJsonDocument(root).toJson();
}

QJsonObject withField(QJsonObject section, const QString &key, const QJsonValue &value)
{
    section.insert(key, value);
    return section;
}

int modeOf(const QString &path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestDraftKeeper : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString folder() const { return dir.filePath(QStringLiteral("drafts")); }
    QString fallback() const { return dir.filePath(QStringLiteral("fallback")); }
    QString ideas() const { return dir.filePath(QStringLiteral("ideas.txt")); }

    // What the next start takes over from the folder, each section read as the windows read it.
    QJsonObject nextStart() const
    {
        drafts::Keeper start(folder());
        return start.adopt(readable);
    }

private Q_SLOTS:
    void init()
    {
        for (const QString &place : {folder(), fallback()})
            QDir(place).removeRecursively();
        QFile::remove(ideas());
    }

    void sectionsComeBack_data()
    {
        QTest::addColumn<QJsonObject>("main");
        QTest::addColumn<QJsonObject>("workshop");
        QTest::newRow("an exercise in progress") << exerciseInProgress().toJson() << QJsonObject();
        QTest::newRow("a path typed alone") << pathAlone().toJson() << QJsonObject();
        QTest::newRow("a workshop step with words") << QJsonObject() << workshopStep(true).toJson();
        QTest::newRow("the workshop's place alone") << QJsonObject() << workshopStep(false).toJson();
        QTest::newRow("both windows") << exerciseInProgress().toJson() << workshopStep(true).toJson();
        drafts::MainDraft full = exerciseInProgress();
        full.answers.fill(QString(10000, QChar(0x263a)));
        QTest::newRow("every box at its limit") << full.toJson() << QJsonObject();
    }

    // What each window hands the keeper is written at once, and the next start, once this one has
    // ended, reads it back as it was.
    void sectionsComeBack()
    {
        QFETCH(QJsonObject, main);
        QFETCH(QJsonObject, workshop);
        {
            QObject window;
            drafts::Keeper keeper(folder());
            keeper.provide(drafts::Section::Main, &window, [main] { return main; });
            keeper.provide(drafts::Section::Workshop, &window, [workshop] { return workshop; });
            QVERIFY(keeper.saveNow());
            QCOMPARE(modeOf(folder()), 0700);
            QCOMPARE(modeOf(keeper.file()), 0600);
        }
        const std::optional<drafts::Sections> back = drafts::read(nextStart(), kChecks);
        QVERIFY(back);
        QCOMPARE(back->main ? back->main->toJson() : QJsonObject(), main);
        QCOMPARE(back->workshop ? back->workshop->toJson() : QJsonObject(), workshop);
    }

    void damagedDraftsAtStart_data()
    {
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<bool>("wordsBack");
        QTest::addColumn<bool>("setAside");
        QTest::addColumn<int>("nextCount"); // of this run's first draft, when the words came back
        const QJsonObject main = exerciseInProgress().toJson();
        const auto note = [this](const QJsonValue &offset, const QJsonValue &length) {
            return QJsonObject{{"record", QJsonObject{{"section", "main"},
                                                      {"file", ideas()},
                                                      {"offset", offset},
                                                      {"length", length},
                                                      {"sha256", QString(64, QLatin1Char('0'))}}}};
        };
        QTest::newRow("as written") << leftDraft(main) << true << false << 4;
        QTest::newRow("not JSON") << QByteArray("\x01\x02 not a draft") << false << true << 0;
        QTest::newRow("cut short") << leftDraft(main).chopped(20) << false << true << 0;
        QTest::newRow("a version to come") << leftDraft(main, {{"version", 2}}) << false << true << 0;
        QTest::newRow("an exercise past the catalogue") << leftDraft(withField(main, "exercise", 330)) << false << true
                                                  << 0;
        QTest::newRow("an exercise no int holds") << leftDraft(withField(main, "exercise", 1e300)) << false << true
                                            << 0;
        QTest::newRow("four answers") << leftDraft(withField(main, "answers", QJsonArray{"a", "b", "c", "d"})) << false
                                      << true << 0;
        QTest::newRow("an answer longer than its box")
            << leftDraft(withField(main, "answers", QJsonArray{QString(10001, QLatin1Char('x')), "", "", "", ""}))
            << false << true << 0;
        // The count orders copies; one that is no count the program writes leaves the words readable, as
        // a draft written before drafts were counted, and this run counts from the start.
        QTest::newRow("a count no integer holds") << leftDraft(main, {{"count", 1e300}}) << true << false << 1;
        QTest::newRow("a negative count") << leftDraft(main, {{"count", -5}}) << true << false << 1;
        QTest::newRow("a count with a fraction") << leftDraft(main, {{"count", 2.5}}) << true << false << 1;
        QTest::newRow("a count that is text") << leftDraft(main, {{"count", "3"}}) << true << false << 1;
        // The record a press was writing: one that cannot be in the file never keeps the words away.
        QTest::newRow("a record noted beyond any file") << leftDraft(main, note(9.2e18, 9.2e18)) << true << false << 4;
        QTest::newRow("a record of a length no integer holds") << leftDraft(main, note(0, 1e300)) << true << false << 4;
        QTest::newRow("a record at an offset no integer holds") << leftDraft(main, note(1e300, 10)) << true << false
                                                                << 4;
        QTest::newRow("a record at a negative offset") << leftDraft(main, note(-1e300, 10)) << true << false << 4;
    }

    // A draft damaged on disk, whatever it holds, neither ends the start nor is lost: its words come
    // back when they can be read, and otherwise it is set aside, never deleted.
    void damagedDraftsAtStart()
    {
        QFETCH(QByteArray, left);
        QFETCH(bool, wordsBack);
        QFETCH(bool, setAside);
        QFETCH(int, nextCount);
        QVERIFY(testsupport::write(ideas(), "an earlier record\r\n"));
        QVERIFY(QDir().mkpath(folder()));
        const QString draft = folder() + QStringLiteral("/draft-left.json");
        QVERIFY(testsupport::write(draft, left));

        drafts::Keeper start(folder());
        const QJsonObject back = start.adopt(readable);
        QCOMPARE(back.isEmpty(), !wordsBack);
        if (wordsBack)
            QCOMPARE(back.value(QLatin1String("main")).toObject(), exerciseInProgress().toJson());
        QCOMPARE(start.found().landed, QJsonObject());
        QCOMPARE(start.found().setAside, setAside ? QStringList{draft + QStringLiteral(".unreadable")} : QStringList());
        if (setAside)
            QCOMPARE(contents(draft + QStringLiteral(".unreadable")), left);

        // The words taken over are this run's to keep: its next draft is written over the same file, and
        // counts on past the last.
        if (wordsBack) {
            QObject window;
            start.provide(drafts::Section::Main, &window, [] { return exerciseInProgress().toJson(); });
            QVERIFY(start.saveNow());
            QCOMPARE(start.file(), draft);
            QCOMPARE(QJsonDocument::fromJson(contents(draft)).object().value(QLatin1String("count")),
                     QJsonValue(nextCount));
        }
    }

    // Typing only marks the draft; the write goes on the writing thread, once for many keys, and each
    // write counts on from the last. Nothing left to keep is no file at all.
    void typingIsWrittenOnTheWritingThread()
    {
        QObject window;
        QString typed;
        drafts::Keeper keeper(folder());
        keeper.provide(drafts::Section::Main, &window, [&typed] {
            drafts::MainDraft draft = exerciseInProgress();
            draft.answers[0] = typed;
            return typed.isEmpty() ? QJsonObject() : draft.toJson();
        });
        const auto onDisk = [&keeper] { return QJsonDocument::fromJson(contents(keeper.file())).object(); };
        for (const char *letter : {"a", "b", "c"}) {
            typed += QLatin1String(letter);
            keeper.changed();
        }
        QVERIFY(keeper.pending());
        QCOMPARE(filesIn(folder()), QStringList());
        keeper.writePending();
        keeper.waitForDisk();
        QCOMPARE(keeper.writes(), 1);
        QCOMPARE(onDisk().value("count").toInt(), 1);
        QCOMPARE(onDisk().value("sections").toObject().value("main").toObject().value("answers").toArray().at(0),
                 QJsonValue("abc"));

        typed += QStringLiteral("d");
        keeper.changed();
        keeper.writePending();
        keeper.waitForDisk();
        QCOMPARE(keeper.writes(), 2);
        QCOMPARE(onDisk().value("count").toInt(), 2);

        typed.clear();
        QVERIFY(keeper.saveNow());
        QVERIFY(!QFile::exists(keeper.file()));
        QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.json"), QStringLiteral(".*.new")},
                                          QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // A data folder that cannot take the draft (a file in its place): the fallback takes it, the
    // user is told once, and the next start finds it there.
    void aRefusingFolderSendsTheDraftToTheFallback()
    {
        QVERIFY(testsupport::write(folder(), "not a folder"));
        QObject window;
        {
            drafts::Keeper keeper(folder(), {fallback()});
            QSignalSpy failed(&keeper, &drafts::Keeper::writeFailed);
            keeper.provide(drafts::Section::Main, &window, [] { return exerciseInProgress().toJson(); });
            QVERIFY(keeper.saveNow());
            QVERIFY(keeper.saveNow());
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed.at(0).at(0).toString(), folder());
            QCOMPARE(failed.at(0).at(2).toString(), fallback());
            QCOMPARE(QFileInfo(keeper.file()).path(), fallback());
            QCOMPARE(contents(folder()), QByteArray("not a folder"));
        }
        drafts::Keeper start(folder(), {fallback()});
        QCOMPARE(start.adopt(readable).value(QLatin1String("main")).toObject(), exerciseInProgress().toJson());
    }
};

QTEST_GUILESS_MAIN(TestDraftKeeper)
#include "test_draftkeeper.moc"
