#include "ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

namespace ui {
namespace {

// The Windows faces the layouts name, and the metric-compatible families that stand in for them,
// in the order fontconfig prefers them.
struct StandIns {
    const char *face;
    const char *standIns[2];
};

constexpr StandIns kStandIns[] = {
    {"Arial", {"Liberation Sans", "Arimo"}},
    {"Comic Sans MS", {"Comic Neue", "Comic Relief"}},
};

// The family a layout's face is drawn in: the face where it is installed, else the first of its
// stand-ins that is, else the face, for fontconfig to match. Asked for a family it does not have, Qt
// searches fontconfig's fallbacks twice for each face (one instruction in twenty of those run before
// the first frame) before it arrives at the same stand-in; asked for the stand-in by name, it finds it at once.
QString installedFamily(const char *face)
{
    static QHash<QString, QString> found;
    const QString wanted = QString::fromLatin1(face);
    if (const auto known = found.constFind(wanted); known != found.cend())
        return *known;
    const QStringList installed = QFontDatabase::families();
    QStringList candidates{wanted};
    for (const StandIns &row : kStandIns) {
        if (wanted == QLatin1String(row.face))
            candidates << QString::fromLatin1(row.standIns[0]) << QString::fromLatin1(row.standIns[1]);
    }
    QString family = wanted;
    for (const QString &candidate : std::as_const(candidates)) {
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            family = candidate;
            break;
        }
    }
    found.insert(wanted, family);
    return family;
}

} // namespace

QFont font(const FontSpec &wanted)
{
    QFont result(installedFamily(wanted.family));
    result.setPointSizeF(wanted.points);
    result.setBold(wanted.bold);
    return result;
}

void substituteFonts()
{
    for (const StandIns &face : kStandIns)
        QFont::insertSubstitutions(QString::fromLatin1(face.face),
                                   {QString::fromLatin1(face.standIns[0]), QString::fromLatin1(face.standIns[1])});
}

} // namespace ui
