// The ideas file: creating it, appending to it, and the exercise record's layout.

#include "core/ideasfile.h"
#include "testsupport/testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <limits>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

using testsupport::contents;
using testsupport::Fault;
using testsupport::FaultyPath;
using testsupport::ScopedVariable;
using testsupport::write;

class TestIdeasFile : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString inDir(const QString &name) const { return dir.filePath(name); }

private Q_SLOTS:
    // As the program does: a write past a size limit fails instead of ending the process.
    void initTestCase() { std::signal(SIGXFSZ, SIG_IGN); }

    void exerciseRecordLayout()
    {
        const QString record = ideasfile::exerciseRecord(
            QStringLiteral("Why do you need a solution? Write five answers."),
            {QStringLiteral("a"), QStringLiteral(" "), QString(), QStringLiteral("d"), QStringLiteral("e")});
        QCOMPARE(record, QStringLiteral("Why do you need a solution? Write five answers. :\r\n"
                                        "\r\n"
                                        "Idea 1 a\r\n"
                                        "Idea 2  \r\n"
                                        "Idea 3 \r\n"
                                        "Idea 4 d\r\n"
                                        "Idea 5 e\r\n"
                                        "\r\n"
                                        "----------------------------\r\n"));
    }

    void ensureCreatesAnEmptyFile()
    {
        const QString path = inDir(QStringLiteral("new.txt"));
        QVERIFY(ideasfile::ensureExists(path).ok);
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
    }

    void ensureLeavesAnExistingFileAlone()
    {
        const QString path = inDir(QStringLiteral("old.txt"));
        QVERIFY(write(path, "kept\r\nno final break"));
        QVERIFY(ideasfile::ensureExists(path).ok);
        QCOMPARE(contents(path), QByteArray("kept\r\nno final break"));
    }

    void appendFollowsTheLastByte()
    {
        const QString path = inDir(QStringLiteral("notes.txt"));
        QVERIFY(write(path, "no final break"));
        QVERIFY(ideasfile::append(path, QStringLiteral("one\r\ntwo")).ok);
        QVERIFY(ideasfile::append(path, QStringLiteral("three")).ok);
        QCOMPARE(contents(path), QByteArray("no final breakone\r\ntwo\r\nthree\r\n"));
    }

    void appendCreatesAMissingFile()
    {
        const QString path = inDir(QStringLiteral("fresh.txt"));
        QVERIFY(ideasfile::append(path, QStringLiteral("x")).ok);
        QCOMPARE(contents(path), QByteArray("x\r\n"));
    }

    void everyCharacterReachesTheFile()
    {
        const QString path = inDir(QStringLiteral("unicode.txt"));
        const QString text = QStringLiteral("Caf\u00e9 na\u00efve \u00fcber \u65e5\u672c\u8a9e "
                                            "\u0645\u0631\u062d\u0628\u0627 \U0001F600 \u00a0end");
        QVERIFY(ideasfile::append(path, text).ok);
        QCOMPARE(contents(path), text.toUtf8() + "\r\n");
        QVERIFY(!contents(path).startsWith("\xEF\xBB\xBF"));
    }

    void longTextInOneAppend()
    {
        const QString path = inDir(QStringLiteral("long.txt"));
        const QString text(1 << 20, QLatin1Char('w'));
        QVERIFY(ideasfile::append(path, text).ok);
        QCOMPARE(QFileInfo(path).size(), (1 << 20) + 2);
    }

    // Every way a path can refuse a record. Whatever the cause, the append reports the system's
    // own reason and leaves the file exactly as it was, and nothing ever waits.
    void failures_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("ensureFails");
        QTest::addColumn<bool>("unusable"); // something stands there ("cannot be used", not "could not be created")
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder of that name") << Fault::Folder << true << true << "It is a folder, not a file.";
        QTest::newRow("a missing folder") << Fault::MissingFolder << true << false << "No such file or directory";
        QTest::newRow("a full disk") << Fault::FullDisk << false << false << "No space left on device";
        QTest::newRow("a file that may not change") << Fault::Immutable << false << false << "Operation not permitted";
        QTest::newRow("a named pipe with no reader")
            << Fault::NamedPipe << true << true << "It is a named pipe, not a file.";
        QTest::newRow("a socket") << Fault::Socket << true << true << "It is a socket, not a file.";
        QTest::newRow("a link to nothing") << Fault::DanglingLink << true << true << "which does not exist";
        QTest::newRow("a link to itself") << Fault::LinkLoop << true << true << "Too many levels of symbolic links";
        QTest::newRow("a NUL in the path") << Fault::NulInPath << true << false << "NUL character";
        QTest::newRow("a size limit mid-record") << Fault::SizeLimit << false << false << "File too large";
    }

    void failures()
    {
        QFETCH(Fault, fault);
        QFETCH(bool, ensureFails);
        QFETCH(bool, unusable);
        QFETCH(QString, reason);
        const FaultyPath faulty(fault, dir.path());
        if (!faulty.unavailable().isEmpty())
            QSKIP(qPrintable(faulty.unavailable()));
        QVERIFY2(faulty.failed().isEmpty(), qPrintable(faulty.failed()));
        const QString path = faulty.path();

        const ideasfile::Result ensured = ideasfile::ensureExists(path);
        QCOMPARE(ensured.ok, !ensureFails);
        if (ensureFails) {
            QVERIFY2(ensured.error.contains(reason), qPrintable(ensured.error));
            QCOMPARE(ensured.unusable, unusable);
        }

        const ideasfile::Result appended = [&] {
            const auto writing = faulty.whileWriting();
            return ideasfile::append(path, QString(10 * 1024, QLatin1Char('r')));
        }();
        QVERIFY(!appended.ok);
        QVERIFY2(appended.error.contains(reason), qPrintable(appended.error));
        QVERIFY(!appended.error.contains(QLatin1String("Unknown error")));

        if (fault == Fault::Immutable || fault == Fault::SizeLimit) {
            QCOMPARE(contents(path), QByteArray(FaultyPath::kBefore));
            QVERIFY(!appended.partial);
        }
        if (fault == Fault::NulInPath)
            QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("nul*")}), QStringList()); // no stray file
        if (fault == Fault::DanglingLink)
            QVERIFY(!QDir(inDir(QStringLiteral("nowhere"))).exists());
    }

    void homeFolderPaths_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file"); // under the home folder
        QTest::newRow("relative") << "sub/relative.txt"
                                  << "sub/relative.txt";
        QTest::newRow("tilde") << "~/sub/tilde.txt"
                               << "sub/tilde.txt";
        QTest::newRow("tilde alone before the slash") << "~/tilde-top.txt"
                                                      << "tilde-top.txt";
    }

    void homeFolderPaths()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        const ScopedVariable home("HOME", dir.path().toLocal8Bit());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
        QCOMPARE(ideasfile::resolve(typed), inDir(file));
        QVERIFY(ideasfile::ensureExists(typed).ok);
        QVERIFY(ideasfile::append(typed, QStringLiteral("r")).ok);
        QCOMPARE(contents(inDir(file)), QByteArray("r\r\n"));
        QVERIFY(!QDir(dir.path()).exists(QStringLiteral("~")));
    }

    void pathsThatStayAsTheyAre()
    {
        QCOMPARE(ideasfile::resolve(QStringLiteral("/abs/x.txt")), QStringLiteral("/abs/x.txt"));
        QCOMPARE(ideasfile::resolve(QStringLiteral("/abs/~/x.txt")), QStringLiteral("/abs/~/x.txt"));
    }

    // (what stands at the path -> whether an append would make a new file there)
    void wouldMakeNewFile()
    {
        const QString file = inDir(QStringLiteral("there.txt"));
        QVERIFY(write(file, "x"));
        const QString dangling = inDir(QStringLiteral("dangling-new.txt"));
        QVERIFY(QFile::link(inDir(QStringLiteral("nowhere/x.txt")), dangling));
        QVERIFY(ideasfile::wouldMakeNewFile(inDir(QStringLiteral("never-made.txt"))));
        QVERIFY(!ideasfile::wouldMakeNewFile(file));
        QVERIFY(!ideasfile::wouldMakeNewFile(dir.path()));                             // a folder
        QVERIFY(!ideasfile::wouldMakeNewFile(dangling));                               // refused, not made
        QVERIFY(!ideasfile::wouldMakeNewFile(inDir(QStringLiteral("missing/x.txt")))); // reported, not made
        QVERIFY(!ideasfile::wouldMakeNewFile(inDir(QStringLiteral("n")) + QChar(0)));  // no file name
    }

    // A file copied in a file manager and pasted into the box arrives as a URL.
    void fileUrlsNameTheirFile()
    {
        QCOMPARE(ideasfile::resolve(QStringLiteral("file:///home/someone/My%20Ideas/ideas.txt")),
                 QStringLiteral("/home/someone/My Ideas/ideas.txt"));
        QCOMPARE(ideasfile::resolve(QStringLiteral("FILE:///tmp/x.txt")), QStringLiteral("/tmp/x.txt"));
        // The other spellings of a local file's URL name the same file.
        QCOMPARE(ideasfile::resolve(QStringLiteral("file://localhost/tmp/My%20Ideas.txt")),
                 QStringLiteral("/tmp/My Ideas.txt"));
        QCOMPARE(ideasfile::resolve(QStringLiteral("file://LOCALHOST/tmp/x.txt")), QStringLiteral("/tmp/x.txt"));
        QCOMPARE(ideasfile::resolve(QStringLiteral("file:/tmp/x.txt")), QStringLiteral("/tmp/x.txt"));
        // Not a URL: a relative name with a colon in it, taken from the home folder as ever.
        QCOMPARE(ideasfile::resolve(QStringLiteral("file:notes.txt")),
                 QDir(ideasfile::homeFolder()).filePath(QStringLiteral("file:notes.txt")));
    }

    // Without HOME the program sets it from the user database before anything asks for a folder,
    // so that the settings and the drafts go where the ideas file does.
    void homeIsSettledFromTheUserDatabase()
    {
        const struct passwd *user = ::getpwuid(::getuid());
        QVERIFY(user);
        for (const std::optional<QByteArray> &value : {std::optional<QByteArray>(""), std::optional<QByteArray>()}) {
            const ScopedVariable home("HOME", value);
            ideasfile::settleHome();
            QCOMPARE(qgetenv("HOME"), QByteArray(user->pw_dir));
        }
        // A HOME that is set stays as it is.
        const QByteArray set = dir.path().toLocal8Bit();
        const ScopedVariable home("HOME", set);
        ideasfile::settleHome();
        QCOMPARE(qgetenv("HOME"), set);
    }

    // Without HOME (a program started by a service, or with env -i), a relative path is taken
    // from the user's own folder, not from the root of the file system.
    void homeFromTheUserDatabase()
    {
        const ScopedVariable noHome("HOME", std::nullopt);
        const QString resolved = ideasfile::resolve(QStringLiteral("~/ideas.txt"));
        const QString relative = ideasfile::resolve(QStringLiteral("ideas.txt"));
        const struct passwd *user = ::getpwuid(::getuid());
        QVERIFY(user);
        const QString home = QFile::decodeName(user->pw_dir);
        QVERIFY(home != QLatin1String("/"));
        QCOMPARE(resolved, QDir(home).filePath(QStringLiteral("ideas.txt")));
        QCOMPARE(relative, resolved);
    }

    // (size before, bytes this append wrote, size found after the failure -> size to cut back to)
    void cutBack_data()
    {
        QTest::addColumn<qint64>("before");
        QTest::addColumn<qint64>("written");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<qint64>("cutTo");
        QTest::newRow("part of the record reached it") << 100LL << 40LL << 140LL << 100LL;
        QTest::newRow("all of it, then the sync failed") << 100LL << 500LL << 600LL << 100LL;
        QTest::newRow("nothing reached it") << 100LL << 0LL << 100LL << -1LL;
        QTest::newRow("another writer added a record") << 100LL << 40LL << 260LL << -1LL;
        QTest::newRow("the file was cut short meanwhile") << 100LL << 40LL << 20LL << -1LL;
        QTest::newRow("a stale larger size: never grow it") << 5000LL << 40LL << 140LL << -1LL;
    }

    void cutBack()
    {
        QFETCH(qint64, before);
        QFETCH(qint64, written);
        QFETCH(qint64, now);
        QFETCH(qint64, cutTo);
        QCOMPARE(ideasfile::cutBackTo(before, written, now), cutTo);
    }

    // (where an append of "record\r\n" began as noted, its length as noted -> whether the file holds it
    // whole). The file holds "before\r\n", the record, then "after\r\n": another writer's record.
    void holdsWhole_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<bool>("whole");
        QTest::newRow("where it began") << 8LL << 8LL << true;
        QTest::newRow("a byte off") << 9LL << 8LL << false;
        QTest::newRow("where it began, a byte short") << 8LL << 7LL << false;
        QTest::newRow("nothing at all") << 8LL << 0LL << false;
        QTest::newRow("before the file") << -8LL << 8LL << false;
        QTest::newRow("past the file's end") << 30LL << 8LL << false;
        QTest::newRow("longer than the file") << 0LL << 1000LL << false;
        QTest::newRow("further than any file goes") << std::numeric_limits<qint64>::max() - 4 << 8LL << false;
        QTest::newRow("longer than any file") << 8LL << std::numeric_limits<qint64>::max() << false;
        QTest::newRow("both as far as they go")
            << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::max() << false;
    }

    // Whether a record a draft noted as on its way reached the file: at the offset noted, or at the
    // file's end. Whatever a damaged draft notes, the answer is no, and the start goes on.
    void holdsWhole()
    {
        QFETCH(qint64, offset);
        QFETCH(qint64, length);
        QFETCH(bool, whole);
        const QString path = inDir(QStringLiteral("noted.txt"));
        QVERIFY(write(path, "before\r\nrecord\r\nafter\r\n"));
        const QByteArray sha = QCryptographicHash::hash("record\r\n", QCryptographicHash::Sha256);
        QCOMPARE(ideasfile::holdsWhole(path, offset, length, sha), whole);
        // At the end, where it is found however its offset was noted.
        QVERIFY(write(path, "before\r\nrecord\r\n"));
        QCOMPARE(ideasfile::holdsWhole(path, offset, length, sha), length == 8);
    }

    // While another writer holds the file, an append waits for it rather than interleaving; one
    // that holds it too long is reported, and the file is as it was.
    void anotherWriterHoldsTheFile()
    {
        const QString path = inDir(QStringLiteral("shared.txt"));
        QVERIFY(write(path, "theirs\r\n"));
        const int theirs = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND);
        QVERIFY(theirs >= 0);
        QCOMPARE(::flock(theirs, LOCK_EX), 0);
        const ideasfile::Result held = ideasfile::append(path, QStringLiteral("mine"), 0);
        QVERIFY(!held.ok);
        QVERIFY2(held.error.contains(QLatin1String("Another program")), qPrintable(held.error));
        QCOMPARE(contents(path), QByteArray("theirs\r\n"));

        ::close(theirs); // and with it the lock
        QVERIFY(ideasfile::append(path, QStringLiteral("mine")).ok);
        QCOMPARE(contents(path), QByteArray("theirs\r\nmine\r\n"));
    }

    // Devices that take text are files too: writing to /dev/null succeeds and adds nothing anywhere.
    void characterDevicesAreWritten()
    {
        QVERIFY(ideasfile::ensureExists(QStringLiteral("/dev/null")).ok);
        QVERIFY(ideasfile::append(QStringLiteral("/dev/null"), QStringLiteral("gone")).ok);
    }
};

QTEST_GUILESS_MAIN(TestIdeasFile)
#include "test_ideasfile.moc"
