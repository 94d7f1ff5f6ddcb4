// The ideas file: creating it, appending to it, and the exercise record's layout.

#include "core/ideasfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstring>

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
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder of that name") << "folder.txt" << true << "It is a folder, not a file.";
        QTest::newRow("a missing folder") << "missing/ideas.txt" << true << "No such file or directory";
        QTest::newRow("a full disk") << "/dev/full" << false << "No space left on device";
        QTest::newRow("a file that may not change") << "locked.txt" << false << "Operation not permitted";
        QTest::newRow("a named pipe with no reader") << "pipe.txt" << true << "It is a named pipe, not a file.";
        QTest::newRow("a socket") << "socket.txt" << true << "It is a socket, not a file.";
        QTest::newRow("a link to nothing") << "dangling.txt" << true << "which does not exist";
        QTest::newRow("a link to itself") << "loop.txt" << true << "Too many levels of symbolic links";
        QTest::newRow("a NUL in the path")
            << QStringLiteral("nul.txt") + QChar(0) + QStringLiteral("tail.txt") << true << "NUL character";
        QTest::newRow("a size limit mid-record") << "limited.txt" << false << "File too large";
    }

    void failures()
    {
        QFETCH(QString, name);
        QFETCH(bool, ensureFails);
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
        if (ensureFails)
            QVERIFY2(ensured.error.contains(reason), qPrintable(ensured.error));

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
        if (name == QLatin1String("locked.txt") || name == QLatin1String("limited.txt"))
            QCOMPARE(contents(path), before);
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

    // Devices that take text are files too: writing to /dev/null succeeds and adds nothing anywhere.
    void characterDevicesAreWritten()
    {
        QVERIFY(ideasfile::ensureExists(QStringLiteral("/dev/null")).ok);
        QVERIFY(ideasfile::append(QStringLiteral("/dev/null"), QStringLiteral("gone")).ok);
    }
};

QTEST_GUILESS_MAIN(TestIdeasFile)
#include "test_ideasfile.moc"
