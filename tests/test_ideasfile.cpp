// The ideas file: creating it, appending to it, and the exercise record's layout.

#include "core/ideasfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Makes a file that not even root may change, where the file system allows it.
bool makeImmutable(const QString &path, bool on)
{
    return QProcess::execute(QStringLiteral("chattr"), {on ? "+i" : "-i", path}) == 0;
}

// Leaves a Unix socket at the path, as a running server would.
bool bindSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

} // namespace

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
        write(path, "kept\r\nno final break");
        QVERIFY(ideasfile::ensureExists(path).ok);
        QCOMPARE(contents(path), QByteArray("kept\r\nno final break"));
    }

    void appendFollowsTheLastByte()
    {
        const QString path = inDir(QStringLiteral("notes.txt"));
        write(path, "no final break");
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
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ensureFails");
        QTest::addColumn<bool>("unusable"); // something stands there ("cannot be used", not "could not be created")
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder of that name") << "folder.txt" << true << true << "It is a folder, not a file.";
        QTest::newRow("a missing folder") << "missing/ideas.txt" << true << false << "No such file or directory";
        QTest::newRow("a full disk") << "/dev/full" << false << false << "No space left on device";
        QTest::newRow("a file that may not change") << "locked.txt" << false << false << "Operation not permitted";
        QTest::newRow("a named pipe with no reader") << "pipe.txt" << true << true << "It is a named pipe, not a file.";
        QTest::newRow("a socket") << "socket.txt" << true << true << "It is a socket, not a file.";
        QTest::newRow("a link to nothing") << "dangling.txt" << true << true << "which does not exist";
        QTest::newRow("a link to itself") << "loop.txt" << true << true << "Too many levels of symbolic links";
        QTest::newRow("a NUL in the path")
            << QStringLiteral("nul.txt") + QChar(0) + QStringLiteral("tail.txt") << true << false << "NUL character";
        QTest::newRow("a size limit mid-record") << "limited.txt" << false << false << "File too large";
    }

    void failures()
    {
        QFETCH(QString, name);
        QFETCH(bool, ensureFails);
        QFETCH(bool, unusable);
        QFETCH(QString, reason);
        const QString path = name.startsWith(QLatin1Char('/')) ? name : inDir(name);
        const QByteArray before = "kept\r\nno final break";
        if (name == QLatin1String("folder.txt"))
            QVERIFY(QDir().mkpath(path));
        if (name == QLatin1String("locked.txt") || name == QLatin1String("limited.txt"))
            write(path, before);
        if (name == QLatin1String("locked.txt") && !makeImmutable(path, true))
            QSKIP("this file system cannot make a file immutable");
        if (name == QLatin1String("pipe.txt"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        if (name == QLatin1String("socket.txt"))
            QVERIFY(bindSocket(path));
        if (name == QLatin1String("dangling.txt"))
            QVERIFY(QFile::link(inDir(QStringLiteral("nowhere/ideas.txt")), path));
        if (name == QLatin1String("loop.txt"))
            QVERIFY(QFile::link(path, path));

        const ideasfile::Result ensured = ideasfile::ensureExists(path);
        QCOMPARE(ensured.ok, !ensureFails);
        if (ensureFails) {
            QVERIFY2(ensured.error.contains(reason), qPrintable(ensured.error));
            QCOMPARE(ensured.unusable, unusable);
        }

        // A limit just above the file's size lets the first bytes of the record in, then refuses.
        struct rlimit oldLimit {
        };
        if (name == QLatin1String("limited.txt")) {
            ::getrlimit(RLIMIT_FSIZE, &oldLimit);
            struct rlimit limit = oldLimit;
            limit.rlim_cur = static_cast<rlim_t>(before.size() + 100);
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        const ideasfile::Result appended = ideasfile::append(path, QString(10 * 1024, QLatin1Char('r')));
        if (name == QLatin1String("limited.txt"))
            ::setrlimit(RLIMIT_FSIZE, &oldLimit);
        QVERIFY(!appended.ok);
        QVERIFY2(appended.error.contains(reason), qPrintable(appended.error));
        QVERIFY(!appended.error.contains(QLatin1String("Unknown error")));

        if (name == QLatin1String("locked.txt"))
            makeImmutable(path, false);
        if (name == QLatin1String("locked.txt") || name == QLatin1String("limited.txt")) {
            QCOMPARE(contents(path), before);
            QVERIFY(!appended.partial);
        }
        if (name.contains(QChar(0)))
            QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("nul*")}), QStringList()); // no stray file
        if (name == QLatin1String("dangling.txt"))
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
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", dir.path().toLocal8Bit());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
        QCOMPARE(ideasfile::resolve(typed), inDir(file));
        QVERIFY(ideasfile::ensureExists(typed).ok);
        QVERIFY(ideasfile::append(typed, QStringLiteral("r")).ok);
        qputenv("HOME", oldHome);
        QCOMPARE(contents(inDir(file)), QByteArray("r\r\n"));
        QVERIFY(!QDir(dir.path()).exists(QStringLiteral("~")));
    }

    void pathsThatStayAsTheyAre()
    {
        QCOMPARE(ideasfile::resolve(QStringLiteral("/abs/x.txt")), QStringLiteral("/abs/x.txt"));
        QCOMPARE(ideasfile::resolve(QStringLiteral("/abs/~/x.txt")), QStringLiteral("/abs/~/x.txt"));
    }

    // A file copied in a file manager and pasted into the box arrives as a URL.
    void fileUrlsNameTheirFile()
    {
        QCOMPARE(ideasfile::resolve(QStringLiteral("file:///home/someone/My%20Ideas/ideas.txt")),
                 QStringLiteral("/home/someone/My Ideas/ideas.txt"));
        QCOMPARE(ideasfile::resolve(QStringLiteral("FILE:///tmp/x.txt")), QStringLiteral("/tmp/x.txt"));
    }

    // Without HOME (a program started by a service, or with env -i), a relative path is taken
    // from the user's own folder, not from the root of the file system.
    void homeFromTheUserDatabase()
    {
        const QByteArray oldHome = qgetenv("HOME");
        qunsetenv("HOME");
        const QString resolved = ideasfile::resolve(QStringLiteral("~/ideas.txt"));
        const QString relative = ideasfile::resolve(QStringLiteral("ideas.txt"));
        qputenv("HOME", oldHome);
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

    // While another writer holds the file, an append waits for it rather than interleaving; one
    // that holds it too long is reported, and the file is as it was.
    void anotherWriterHoldsTheFile()
    {
        const QString path = inDir(QStringLiteral("shared.txt"));
        write(path, "theirs\r\n");
        const int theirs = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND);
        QVERIFY(theirs >= 0);
        QCOMPARE(::flock(theirs, LOCK_EX), 0);
        ideasfile::setLockWait(0);
        const ideasfile::Result held = ideasfile::append(path, QStringLiteral("mine"));
        ideasfile::setLockWait(5000);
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
