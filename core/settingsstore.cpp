#include "core/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace settingsstore {
namespace {

// One INI file per application in the user's configuration folder.
QString fullKey(const QString &section, const QString &key)
{
    return section.toLower() + QLatin1Char('/') + key;
}

QSettings open(const QString &application)
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, application.toLower());
}

QString memoryKey(const QString &application, const QString &section, const QString &key)
{
    return application.toLower() + QLatin1Char('\n') + fullKey(section, key);
}

// The first folder on the way to the settings file that could not be made, with the system's reason.
QString whyNoFolder(const QString &folder)
{
    QString made;
    for (const QString &part : QDir::cleanPath(folder).split(QLatin1Char('/'))) {
        made += part.isEmpty() && made.isEmpty() ? QString() : part;
        made += QLatin1Char('/');
        if (part.isEmpty() || QFileInfo(made).isDir())
            continue;
        if (::mkdir(QFile::encodeName(made).constData(), 0700) != 0) {
            const int error = errno;
            return QCoreApplication::translate("settingsstore", "The folder %1 could not be made: %2")
                .arg(QDir::toNativeSeparators(QDir::cleanPath(made)), QString::fromLocal8Bit(std::strerror(error)));
        }
    }
    return QString();
}

// QSettings only says that it could not write; the system's reason comes from trying what it
// does: make its folder, write the file, or make a new one beside it to put in its place.
QString whyUnwritable(const QString &file)
{
    if (const QString folder = whyNoFolder(QFileInfo(file).absolutePath()); !folder.isEmpty())
        return folder;
    QFile existing(file);
    if (!existing.open(QIODevice::ReadWrite | QIODevice::Append))
        return existing.errorString();
    QTemporaryFile beside(QFileInfo(file).absolutePath() + QStringLiteral("/XXXXXX"));
    if (!beside.open())
        return beside.errorString();
    return QCoreApplication::translate("settingsstore", "The file could not be written.");
}

} // namespace

QString Store::get(const QString &application, const QString &section, const QString &key) const
{
    const auto kept = unstored.constFind(memoryKey(application, section, key));
    if (kept != unstored.cend())
        return *kept;
    return open(application).value(fullKey(section, key)).toString();
}

Stored Store::set(const QString &application, const QString &section, const QString &key, const QString &value)
{
    QSettings settings = open(application);
    settings.setValue(fullKey(section, key), value);
    settings.sync();
    // A file that could not be read (FormatError) has been written all the same; only an access
    // error means the value is not in it.
    if (settings.status() != QSettings::AccessError) {
        unstored.remove(memoryKey(application, section, key));
        return {};
    }
    unstored.insert(memoryKey(application, section, key), value);
    return {false, settings.fileName(), whyUnwritable(settings.fileName())};
}

void Store::remove(const QString &application, const QString &section, const QString &key)
{
    unstored.remove(memoryKey(application, section, key));
    open(application).remove(fullKey(section, key));
}

} // namespace settingsstore
