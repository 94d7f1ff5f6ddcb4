// The ideas file: creating it, appending to it, and the exercise record's layout.

#include "core/ideasfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

class TestIdeasFile : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString inDir(const QString &name) const { return dir.filePath(name); }

private Q_SLOTS:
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

    void relativePathIsTakenFromHome()
    {
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", dir.path().toLocal8Bit());
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));
        const QString relative = QStringLiteral("sub/relative.txt");
        QCOMPARE(ideasfile::resolve(relative), inDir(relative));
        QVERIFY(ideasfile::ensureExists(relative).ok);
        QVERIFY(ideasfile::append(relative, QStringLiteral("r")).ok);
        qputenv("HOME", oldHome);
        QCOMPARE(contents(inDir(relative)), QByteArray("r\r\n"));
        QCOMPARE(ideasfile::resolve(QStringLiteral("/abs/x.txt")), QStringLiteral("/abs/x.txt"));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ensureFails");
        QTest::newRow("a folder of that name") << "folder.txt" << true;
        QTest::newRow("a missing folder") << "missing/ideas.txt" << true;
        QTest::newRow("a full disk") << "/dev/full" << false;
        QTest::newRow("a file that may not change") << "locked.txt" << false;
    }

    void failures()
    {
        QFETCH(QString, name);
        QFETCH(bool, ensureFails);
        const QString path = name.startsWith(QLatin1Char('/')) ? name : inDir(name);
        if (name == QLatin1String("folder.txt"))
            QVERIFY(QDir().mkpath(path));
        if (name == QLatin1String("locked.txt")) {
            write(path, "before");
            if (!makeImmutable(path, true))
                QSKIP("this file system cannot make a file immutable");
        }

        const ideasfile::Result ensured = ideasfile::ensureExists(path);
        QCOMPARE(ensured.ok, !ensureFails);
        if (ensureFails)
            QVERIFY(!ensured.error.isEmpty());

        if (name == QLatin1String("/dev/full"))
            QTest::ignoreMessage(QtWarningMsg,
                                 "QIODevice::seek (QFile, \"/dev/full\"): Cannot call seek on a sequential device");
        const ideasfile::Result appended = ideasfile::append(path, QStringLiteral("record"));
        QVERIFY(!appended.ok);
        QVERIFY(!appended.error.isEmpty());

        if (name == QLatin1String("locked.txt")) {
            makeImmutable(path, false);
            QCOMPARE(contents(path), QByteArray("before"));
        }
    }
};

QTEST_GUILESS_MAIN(TestIdeasFile)
#include "test_ideasfile.moc"
