// The settings store: values kept for the next start, and what it says when it cannot keep them.

#include "core/settingsstore.h"
#include "testsupport/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kApplication = QStringLiteral("Brightmill");
const QString kSection = QStringLiteral("Brightmill");

QString storeFile()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brightmill")).fileName();
}

} // namespace

class TestSettingsStore : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    settingsstore::Store store;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
    }

    void init()
    {
        QDir(QFileInfo(storeFile()).absolutePath()).removeRecursively();
        store.remove(kApplication, kSection, QStringLiteral("Timer"));
    }

    // Upper and lower case name one section; a missing value is the empty text.
    void keptAndRead()
    {
        QCOMPARE(store.get(kApplication, kSection, QStringLiteral("Timer")), QString());
        QVERIFY(store.set(kApplication, kSection, QStringLiteral("Timer"), QStringLiteral("5")).ok);
        QCOMPARE(store.get(QStringLiteral("brightmill"), QStringLiteral("BRIGHTMILL"), QStringLiteral("Timer")),
                 QStringLiteral("5"));
    }

    // A damaged file is written over all the same: no warning that it could not be written.
    void damagedFileIsRewritten()
    {
        QVERIFY(QDir().mkpath(QFileInfo(storeFile()).absolutePath()));
        QFile damaged(storeFile());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("[brightmill\n\xff\xfe=\x01\n[[[\n");
        damaged.close();
        const settingsstore::Stored stored =
            store.set(kApplication, kSection, QStringLiteral("Timer"), QStringLiteral("7"));
        QVERIFY2(stored.ok, qPrintable(stored.reason));
        QCOMPARE(QSettings(storeFile(), QSettings::IniFormat).value(QStringLiteral("brightmill/Timer")).toString(),
                 QStringLiteral("7"));
    }

    // A folder that cannot be made is named with the system's reason; the value is kept in memory
    // for the rest of the run.
    void folderThatCannotBeMade()
    {
        const QString settingsFolder = QFileInfo(storeFile()).absolutePath();
        const QString parent = QFileInfo(settingsFolder).absolutePath();
        QVERIFY(QDir().mkpath(parent));
        settingsstore::Stored stored;
        QString kept;
        {
            const testsupport::Immutable unchangeable(parent);
            if (!unchangeable)
                QSKIP("this file system cannot make a folder unchangeable");
            stored = store.set(kApplication, kSection, QStringLiteral("Timer"), QStringLiteral("9"));
            kept = store.get(kApplication, kSection, QStringLiteral("Timer"));
        }
        QVERIFY(!stored.ok);
        QVERIFY2(stored.reason.contains(QDir::toNativeSeparators(settingsFolder)), qPrintable(stored.reason));
        QVERIFY2(stored.reason.contains(QLatin1String("Operation not permitted")), qPrintable(stored.reason));
        QCOMPARE(kept, QStringLiteral("9"));

        // Once the store can be written again, the file is what is read.
        QVERIFY(store.set(kApplication, kSection, QStringLiteral("Timer"), QStringLiteral("3")).ok);
        QCOMPARE(store.get(kApplication, kSection, QStringLiteral("Timer")), QStringLiteral("3"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
