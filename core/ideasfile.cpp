#include "core/ideasfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace ideasfile {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

Result failure(const QString &reason)
{
    return {false, reason};
}

bool syncToDisk(QFile &file)
{
#ifdef Q_OS_WIN
    return ::_commit(file.handle()) == 0;
#else
    // A character device such as a terminal cannot be synced; that is no failure of ours.
    return ::fsync(file.handle()) == 0 || errno == EINVAL || errno == ENOTSUP;
#endif
}

// Every workshop record ends with an empty line, twenty hyphens and (with the append's own) two empty lines.
QString closedByWorkshopDashes(const QString &text)
{
    return text + kLineBreak + kLineBreak + QString(20, QLatin1Char('-')) + kLineBreak + kLineBreak;
}

} // namespace

QString resolve(const QString &path)
{
    if (QFileInfo(path).isRelative())
        return QDir::home().filePath(path);
    return path;
}

Result ensureExists(const QString &path)
{
    const QString file = resolve(path);
    const QFileInfo info(file);
    if (info.isDir())
        return failure(QStringLiteral("It is a folder, not a file."));
    if (info.exists())
        return {};

    QFile created(file);
    if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return failure(created.errorString());
    created.close();
    return {};
}

Result append(const QString &path, const QString &text)
{
    QStringEncoder encoder(QStringConverter::System);
    const QByteArray bytes = encoder.encode(text + kLineBreak);

    // Not QIODevice::Text: the text already holds the "\r\n" line ends it must keep.
    QFile file(resolve(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return failure(file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.close();
        return failure(reason);
    }
    if (!syncToDisk(file)) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.close();
        return failure(reason);
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failure(file.errorString());
    return {};
}

QString exerciseRecord(const QString &exercise, const QStringList &answers)
{
    QString record = exercise + QStringLiteral(" :") + kLineBreak + kLineBreak;
    for (int i = 0; i < answers.size(); ++i)
        record += QStringLiteral("Idea %1 ").arg(i + 1) + answers.at(i) + kLineBreak;
    record += kLineBreak + QString(28, QLatin1Char('-')) + kLineBreak;
    return record;
}

QString workshopRecord(const QString &header, const QStringList &answers)
{
    QString record = header;
    for (const QString &answer : answers)
        record += kLineBreak + kLineBreak + answer;
    return closedByWorkshopDashes(record);
}

QString storyboardRecord(const QString &storyboard)
{
    return closedByWorkshopDashes(storyboard);
}

} // namespace ideasfile
