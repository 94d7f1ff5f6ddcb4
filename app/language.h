#pragma once

/*
 * The language the program speaks: the first of the user's languages, in the
 * order the session gives them, that the program has its texts in. English
 * is the texts as they are written and needs no file; every other language is
 * a translation embedded in the program, loaded with Qt's own translation for
 * the same language (OK and Cancel, the file dialog, --help's lines).
 */

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace language {

// The language the texts are written in.
inline constexpr char kSource[] = "en";

// The languages the program carries a translation of, by the code in their file's name ("de"),
// from the files embedded in it. English is not among them: it is the texts themselves.
QStringList shipped();

// The language to speak, given the user's languages in their order of preference, as
// QLocale::uiLanguages() gives them ("en-GB", "en-Latn-GB", "de", "C"), and the languages shipped.
// The first of the user's languages that the program speaks wins: English (the C and POSIX locales
// are English), or one shipped, matched by its whole name or by its name cut short ("de-AT" by "de").
// A language the program does not speak is passed over; when none is spoken, English.
QString choose(const QStringList &uiLanguages, const QStringList &shipped);

// The language to speak for this session's user: choose() over the languages the session sets
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG, as Qt reads them).
QString ofUser();

// The program's translation of a language and Qt's own, installed for as long as this lives; for
// English nothing is installed. Made once the application is.
class Speaking
{
public:
    explicit Speaking(const QString &language);
    ~Speaking();
    Speaking(const Speaking &) = delete;
    Speaking &operator=(const Speaking &) = delete;

    // The language the program's texts are in now: the one asked for, or English when it has no
    // translation to load.
    QString language() const { return spoken; }

private:
    QTranslator program;
    QTranslator qt;
    QString spoken;
};

} // namespace language
