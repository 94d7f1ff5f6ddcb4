/*
 * Lists the translations embedded under the resource folder and picks the first of the user's
 * languages that is English or shipped, trying each name cut short one part at a time. A Speaking
 * then installs the program's translator and, if it loads, Qt's, removing both when it is
 * destroyed.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace language {
namespace {

// Where the build embeds the translations: brightmill_<language>.qm and Qt's qtbase_<language>.qm.
const QString kFolder = QStringLiteral(":/translations");
const QString kProgramPrefix = QStringLiteral("brightmill_");
const QString kQtPrefix = QStringLiteral("qtbase_");

// Matches in any case; the C and POSIX locales count as English.
bool isSource(const QString &name)
{
    return name.compare(QLatin1String(kSource), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0;
}

// The shipped language that name is, or the empty text.
QString shippedAs(const QString &name, const QStringList &shipped)
{
    for (const QString &language : shipped) {
        if (language.compare(name, Qt::CaseInsensitive) == 0)
            return language;
    }
    return QString();
}

} // namespace

QStringList shipped()
{
    QStringList languages;
    const QStringList files =
        QDir(kFolder).entryList({kProgramPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        languages << file.mid(kProgramPrefix.size()).chopped(3);
    return languages;
}

QString choose(const QStringList &uiLanguages, const QStringList &shipped)
{
    for (const QString &uiLanguage : uiLanguages) {
        // "de-Latn-AT", then "de-Latn", then "de", written as the files are named: "de_Latn_AT".
        QString name = QString(uiLanguage).replace(QLatin1Char('-'), QLatin1Char('_'));
        while (!name.isEmpty()) {
            if (isSource(name))
                return QString::fromLatin1(kSource);
            if (const QString language = shippedAs(name, shipped); !language.isEmpty())
                return language;
            // "de_Latn_AT" becomes "de_Latn", then "de"; with no underscore left the name empties
            // and the next user language is tried.
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            name.truncate(cut < 0 ? 0 : cut);
        }
    }
    return QString::fromLatin1(kSource);
}

QString ofUser()
{
    return choose(QLocale::system().uiLanguages(), shipped());
}

Speaking::Speaking(const QString &language) : spoken(QString::fromLatin1(kSource))
{
    // When the program's own file fails to load, nothing is installed and spoken stays English.
    if (isSource(language) || !program.load(kProgramPrefix + language, kFolder))
        return;
    QCoreApplication::installTranslator(&program);
    spoken = language;
    // Qt's translation is optional: without it the program's texts are still translated.
    if (qt.load(kQtPrefix + language, kFolder))
        QCoreApplication::installTranslator(&qt);
}

Speaking::~Speaking()
{
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&program);
}

} // namespace language
