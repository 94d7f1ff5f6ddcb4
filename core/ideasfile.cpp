#include "core/ideasfile.h"

#include "core/syscalls.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <cerrno>

#include <QThread>
#include <QUrl>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ideasfile {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

Result failure(const QString &reason)
{
    return {false, reason};
}

Result refused(const QString &reason)
{
    Result result{false, reason};
    result.unusable = true;
    return result;
}

// Only a regular file or a character device (/dev/null, a terminal) is ever written: anything
// else could block the window (a named pipe with no reader) or is no place for text.
QString refusalFor(mode_t mode)
{
    if (S_ISREG(mode) || S_ISCHR(mode))
        return QString();
    if (S_ISDIR(mode))
        return QCoreApplication::translate("ideasfile", "It is a folder, not a file.");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("ideasfile", "It is a named pipe, not a file.");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("ideasfile", "It is a socket, not a file.");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("ideasfile", "It is a block device, not a file.");
    return QCoreApplication::translate("ideasfile", "It is not a file.");
}

// What stands at the path: nothing (ok, nothing there), something that may be written (ok),
// or the reason it may not.
struct Found {
    bool exists = false;
    QString refusal;
};

Found look(const QByteArray &file)
{
    struct stat info {
    };
    if (::stat(file.constData(), &info) == 0)
        return {true, refusalFor(info.st_mode)};
    const int error = errno;
    if (error == ENOENT && ::lstat(file.constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
        const QString target = QFile::symLinkTarget(QFile::decodeName(file));
        return {true,
                QCoreApplication::translate("ideasfile", "It is a link to %1, which does not exist.").arg(target)};
    }
    if (error == ENOENT)
        return {};
    return {true, syscalls::reason(error)};
}

// The path as the system gets it, or the reason it cannot be one.
Result encodedPath(const QString &path, QByteArray &file)
{
    // A NUL would end the name early: the record would go to a file the user never named.
    if (path.contains(QChar(0)))
        return failure(
            QCoreApplication::translate("ideasfile", "The path holds a NUL character, which no file name may hold."));
    file = QFile::encodeName(resolve(path));
    return {};
}

// Opening never waits: a named pipe swapped in after the look gives an error, not a frozen window.
int openForWriting(const QByteArray &file, int flags)
{
    int fd;
    do {
        fd = ::open(file.constData(), flags | O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Waits, a little at a time, for another writer to finish its append; never longer than lockWaitMs.
bool lockExclusively(int fd, int lockWaitMs, int &error)
{
    for (int waited = 0;; waited += 10) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        // A file system without locks (some network mounts) cannot share one: write without it.
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL)
            return true;
        if (errno != EWOULDBLOCK || waited >= lockWaitMs) {
            error = errno;
            return false;
        }
        QThread::msleep(10);
    }
}

bool syncToDisk(int fd, int &error)
{
    if (::fsync(fd) == 0)
        return true;
    // A character device such as a terminal cannot be synced; that is no failure of ours.
    if (errno == EINVAL || errno == ENOTSUP)
        return true;
    error = errno;
    return false;
}

// A close can be where a network file system reports a failed write; closing a duplicate
// shows it while the descriptor is still ours to cut the file back with.
bool closeDuplicate(int fd, int &error)
{
    const int duplicate = ::dup(fd);
    if (duplicate < 0) {
        error = errno;
        return false;
    }
    if (::close(duplicate) != 0 && errno != EINTR) {
        error = errno;
        return false;
    }
    return true;
}

// Every workshop record ends with an empty line, twenty hyphens and (with the append's own) two empty lines.
QString closedByWorkshopDashes(const QString &text)
{
    return text + kLineBreak + kLineBreak + QString(20, QLatin1Char('-')) + kLineBreak + kLineBreak;
}

} // namespace

QString homeFolder()
{
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return QDir::homePath();
    // Without HOME, Qt takes the root folder for home; the user's own folder is in the user database.
    if (const struct passwd *user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir)
        return QFile::decodeName(user->pw_dir);
    return QDir::homePath();
}

void settleHome()
{
    if (!qEnvironmentVariableIsEmpty("HOME"))
        return;
    if (const struct passwd *user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir)
        ::setenv("HOME", user->pw_dir, 1);
}

QString resolve(const QString &path)
{
    // file:///x, file://localhost/x and file:/x all name /x; a URL naming another host stays one.
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(path);
        // "file:notes.txt" is no URL but a relative name, as it always was.
        if (url.isValid() && url.isLocalFile() && url.path().startsWith(QLatin1Char('/'))) {
            if (url.host().isEmpty() || url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
                return url.path(QUrl::FullyDecoded);
            return url.toLocalFile();
        }
    }
    const QDir home(homeFolder());
    if (path.startsWith(QLatin1String("~/")))
        return home.filePath(path.mid(2));
    if (QFileInfo(path).isRelative())
        return home.filePath(path);
    return path;
}

Result check(const QString &path)
{
    QByteArray file;
    return encodedPath(path, file);
}

bool wouldMakeNewFile(const QString &path)
{
    QByteArray file;
    if (!encodedPath(path, file).ok)
        return false;
    struct stat info {
    };
    if (::lstat(file.constData(), &info) == 0)
        return false;
    return QFileInfo(QFile::decodeName(file)).dir().exists();
}

Result ensureExists(const QString &path)
{
    QByteArray file;
    if (const Result usable = encodedPath(path, file); !usable.ok)
        return usable;
    const Found found = look(file);
    if (!found.refusal.isEmpty())
        return found.exists ? refused(found.refusal) : failure(found.refusal);
    if (found.exists)
        return {};

    const int fd = openForWriting(file, O_CREAT | O_EXCL);
    if (fd < 0)
        return failure(syscalls::reason(errno));
    ::close(fd);
    return {};
}

Result append(const QString &path, const QString &text, int lockWaitMs)
{
    QByteArray file;
    if (const Result usable = encodedPath(path, file); !usable.ok)
        return usable;
    if (const Found found = look(file); !found.refusal.isEmpty())
        return refused(found.refusal);

    const int fd = openForWriting(file, O_CREAT | O_APPEND);
    if (fd < 0)
        return failure(syscalls::reason(errno));
    // What was opened is checked again.
    struct stat info {
    };
    const QString refusal = ::fstat(fd, &info) == 0 ? refusalFor(info.st_mode) : syscalls::reason(errno);
    if (!refusal.isEmpty()) {
        ::close(fd);
        return refused(refusal);
    }
    int error = 0;
    const bool regular = S_ISREG(info.st_mode);
    // From here until the record is on disk or cut off again, no other writer appends.
    if (regular && !lockExclusively(fd, lockWaitMs, error)) {
        ::close(fd);
        return failure(error == EWOULDBLOCK
                           ? QCoreApplication::translate(
                                 "ideasfile", "Another program has been writing to the file for a while and has "
                                              "not finished.")
                           : syscalls::reason(error));
    }
    // The size before the append, now that nobody else can change it: a failure cuts the file back to it.
    if (regular && ::fstat(fd, &info) != 0) {
        const QString reason = syscalls::reason(errno);
        ::close(fd);
        return failure(reason);
    }

    const QByteArray bytes = appendedBytes(text);

    qint64 written = 0;
    if (syscalls::writeAll(fd, bytes, written, error) && syncToDisk(fd, error) && closeDuplicate(fd, error)) {
        if (::close(fd) != 0 && errno != EINTR)
            return failure(syscalls::reason(errno));
        return {};
    }

    // Whole or nothing: whatever part of the text reached a regular file is cut off again, unless the
    // file is no longer what this append made of it.
    Result result = failure(syscalls::reason(error));
    struct stat now {
    };
    if (regular && written > 0) {
        const qint64 target = ::fstat(fd, &now) == 0 ? cutBackTo(info.st_size, written, now.st_size) : -1;
        if (target < 0) {
            result.partial = true;
            result.error +=
                kLineBreak + kLineBreak +
                QCoreApplication::translate("ideasfile", "The file changed while this was being written, so the "
                                                         "part that reached it was left at its end.");
        } else if (::ftruncate(fd, target) != 0) {
            result.partial = true;
            result.error +=
                kLineBreak + kLineBreak +
                QCoreApplication::translate("ideasfile", "Part of it may be at the end of the file and could not be "
                                                         "taken out again: %1.")
                    .arg(syscalls::reason(errno));
        }
    }
    ::close(fd); // and with it the lock
    return result;
}

QByteArray appendedBytes(const QString &text)
{
    // Not a text-mode write: the text already holds the "\r\n" line ends it must keep.
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(text + kLineBreak);
}

bool holdsWhole(const QString &path, qint64 offset, qint64 length, const QByteArray &sha256)
{
    QByteArray file;
    if (length <= 0 || !encodedPath(path, file).ok)
        return false;
    // Read without waiting, and only from a regular file: nothing here may block the start.
    const int fd = ::open(file.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {
    };
    bool whole = false;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const auto holdsAt = [&](qint64 at) {
            // Compared without adding the two, which for a damaged draft's numbers could overflow.
            if (at < 0 || length > info.st_size || at > info.st_size - length)
                return false;
            QByteArray bytes(length, Qt::Uninitialized);
            qint64 read = 0;
            while (read < length) {
                const ssize_t got = ::pread(fd, bytes.data() + read, size_t(length - read), off_t(at + read));
                if (got < 0 && errno == EINTR)
                    continue;
                if (got <= 0)
                    return false;
                read += got;
            }
            return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) == sha256;
        };
        // Where the append began, or at the end, should another writer have appended before it.
        whole = holdsAt(offset) || holdsAt(info.st_size - length);
    }
    ::close(fd);
    return whole;
}

qint64 cutBackTo(qint64 sizeBefore, qint64 written, qint64 sizeNow)
{
    if (written <= 0 || sizeNow != sizeBefore + written)
        return -1;
    return sizeBefore;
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
