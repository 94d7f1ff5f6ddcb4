#pragma once

#include <QHash>
#include <QString>

/*
 * The per-user settings store: text values addressed by application,
 * section and key. Application and section names are folded to lower case,
 * so "Brightmill" and "brightmill" are one section; keys keep their case.
 * A missing value reads as the empty text. A store that cannot be written
 * never stops the program and never changes what it does in this run: the
 * value is kept in memory too, and read from there until a write succeeds.
 */
namespace settingsstore {

// Whether a value reached the store; if not, the store's file and the system's reason.
struct [[nodiscard]] Stored {
    bool ok = true;
    QString file;
    QString reason;
};

class Store
{
public:
    QString get(const QString &application, const QString &section, const QString &key) const;
    Stored set(const QString &application, const QString &section, const QString &key, const QString &value);
    void remove(const QString &application, const QString &section, const QString &key);

private:
    // Values this run could not store, by application and full key: read from here, not the file.
    QHash<QString, QString> unstored;
};

} // namespace settingsstore
