#include "core/settingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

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

// QSettings only says that it could not write; the system's reason comes from trying what it
// does: write the file, or make a new one beside it to put in its place.
QString whyUnwritable(const QString &file)
{
    QFile existing(file);
    if (!existing.open(QIODevice::ReadWrite | QIODevice::Append))
        return existing.errorString();
    QTemporaryFile beside(QFileInfo(file).absolutePath() + QStringLiteral("/XXXXXX"));
    if (!beside.open())
        return beside.errorString();
    return QStringLiteral("The file could not be written.");
}

} // namespace

QString get(const QString &application, const QString &section, const QString &key)
{
    return open(application).value(fullKey(section, key)).toString();
}

Stored set(const QString &application, const QString &section, const QString &key, const QString &value)
{
    QSettings settings = open(application);
    settings.setValue(fullKey(section, key), value);
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return {};
    return {false, settings.fileName(), whyUnwritable(settings.fileName())};
}

void remove(const QString &application, const QString &section, const QString &key)
{
    open(application).remove(fullKey(section, key));
}

} // namespace settingsstore
