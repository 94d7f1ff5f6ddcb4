#include "core/settingsstore.h"

#include <QSettings>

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

} // namespace

QString get(const QString &application, const QString &section, const QString &key)
{
    return open(application).value(fullKey(section, key)).toString();
}

void set(const QString &application, const QString &section, const QString &key, const QString &value)
{
    open(application).setValue(fullKey(section, key), value);
}

void remove(const QString &application, const QString &section, const QString &key)
{
    open(application).remove(fullKey(section, key));
}

} // namespace settingsstore
