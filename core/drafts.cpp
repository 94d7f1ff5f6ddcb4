#include "core/drafts.h"

#include "core/ideasfile.h"
#include "core/syscalls.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThreadPool>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <mutex>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace drafts {

// What the GUI thread and the writing thread share: which write reached the disk last, so that an
// older draft still on its way never lands over a newer one written at once; the draft's name, the
// folder it is in now, and the locks through which this instance owns it.
struct Keeper::Shared {
    std::mutex disk;
    quint64 written = 0;
    std::atomic<int> writes{0};
    QString name;                                        // the draft's file name, the same in every folder
    QString at;                                          // the folder that holds the newest copy, or empty
    QStringList copies;                                  // every folder that holds a copy
    std::map<QString, std::unique_ptr<QLockFile>> locks; // by folder
    QThreadPool pool;
};

// Where a write went: the folder that took it (empty: none), and why the data folder did not.
struct Keeper::Outcome {
    bool removed = false; // nothing was left to keep
    QString keptIn;
    QString reason;
};

namespace {

const QString kSuffix = QStringLiteral(".json");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kUnreadable = QStringLiteral(".unreadable");
const QString kRecord = QStringLiteral("record");
const QString kCount = QStringLiteral("count");
// A draft on its way to the disk: ".draft-<id>.json.<uuid>.new" beside the draft.
const QString kNewSuffix = QStringLiteral(".new");

// Makes each missing folder on the way to path, as the user's umask allows; the system's reason
// for the first that cannot be made, or nothing.
QString makeParents(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString prefix;
    for (const QString &part : absolute.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        prefix += QLatin1Char('/') + part;
        if (::mkdir(QFile::encodeName(prefix).constData(), 0777) != 0 && errno != EEXIST)
            return syscalls::reason(errno);
    }
    return QString();
}

// The folder, the user's own and readable by the user alone, open for what is written in it (the
// descriptor in fd); or the reason it cannot be. A link where the folder should be is never followed.
QString openFolder(const QString &folder, int &fd)
{
    fd = -1;
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {
    };
    if (::lstat(path.constData(), &info) != 0) {
        if (errno != ENOENT)
            return syscalls::reason(errno);
        if (const QString reason = makeParents(QFileInfo(folder).absolutePath()); !reason.isEmpty())
            return reason;
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
            return syscalls::reason(errno);
        if (::lstat(path.constData(), &info) != 0)
            return syscalls::reason(errno);
    }
    if (S_ISLNK(info.st_mode))
        return QCoreApplication::translate("drafts", "It is a symbolic link, and Brightmill keeps its safety copies "
                                                     "only in a folder of its own.");
    if (!S_ISDIR(info.st_mode))
        return syscalls::reason(ENOTDIR);
    if (info.st_uid != ::geteuid())
        return QCoreApplication::translate("drafts", "The folder belongs to another user.");
    fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return syscalls::reason(errno);
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid()) {
        ::close(fd);
        fd = -1;
        return QCoreApplication::translate("drafts", "The folder belongs to another user.");
    }
    if ((info.st_mode & 07777) != 0700 && ::fchmod(fd, 0700) != 0) {
        const QString reason = syscalls::reason(errno);
        ::close(fd);
        fd = -1;
        return reason;
    }
    return QString();
}

// Runs a system call again for as long as a signal interrupts it.
template <class Call>
auto again(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

// Syncs an open folder, so that a rename or removal in it outlives a power cut. A file system that
// cannot sync a folder at all (EINVAL) keeps nothing in a cache to lose.
bool syncFolder(int folder)
{
    return again([&] { return ::fsync(folder); }) == 0 || errno == EINVAL;
}

// Writes the bytes as the file name in the open folder, whole or not at all: a new file, every
// write, its sync and its close checked, then renamed over the old draft (which replaces a link at
// that name rather than following it), then the folder synced so that the rename outlives a power
// cut. On any failure the new file goes and the old draft stays as it was. The reason, or nothing.
QString writeWhole(int folder, const QString &name, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(name);
    const QByteArray temporary = QFile::encodeName(QLatin1Char('.') + name + QLatin1Char('.') +
                                                   QUuid::createUuid().toString(QUuid::Id128) + kNewSuffix);
    const int fd = again([&] {
        return ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    });
    if (fd < 0)
        return syscalls::reason(errno);
    int error = 0;
    qint64 written = 0;
    bool ok = ::fchmod(fd, 0600) == 0;
    if (!ok)
        error = errno;
    ok = ok && syscalls::writeAll(fd, bytes, written, error);
    if (ok && again([&] { return ::fsync(fd); }) != 0) {
        ok = false;
        error = errno;
    }
    if (::close(fd) != 0 && ok && errno != EINTR) {
        ok = false;
        error = errno;
    }
    if (ok && again([&] { return ::renameat(folder, temporary.constData(), folder, target.constData()); }) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlinkat(folder, temporary.constData(), 0);
        return syscalls::reason(error);
    }
    // The draft is in place, but would not outlive a power cut: the next folder is tried, and this
    // copy, older than what goes there, loses to it at the next start.
    if (!syncFolder(folder))
        return syscalls::reason(errno);
    return QString();
}

// Takes the lock through which this instance owns its draft in that folder, once.
void lockIn(std::map<QString, std::unique_ptr<QLockFile>> &locks, const QString &folder, const QString &name)
{
    if (locks.count(folder))
        return;
    auto owner = std::make_unique<QLockFile>(folder + QLatin1Char('/') + name + kLockSuffix);
    // Without the lock the draft is still written: losing words would be worse than a second owner.
    if (owner->tryLock(0))
        locks[folder] = std::move(owner);
}

// Removes the draft's copy in the folder; whether it is gone (or was never there).
bool removeIn(const QString &folder, const QString &name)
{
    const QByteArray file = QFile::encodeName(folder + QLatin1Char('/') + name);
    if (::unlink(file.constData()) != 0)
        return errno == ENOENT;
    const int fd =
        again([&] { return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd >= 0) {
        syncFolder(fd);
        ::close(fd);
    }
    return true;
}

// A draft that cannot be read is kept under a name of its own for whoever wants to look at it.
QString setAside(const QString &file)
{
    QString target = file + kUnreadable;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = file + QLatin1Char('.') + QString::number(n) + kUnreadable;
    return QFile::rename(file, target) ? target : file;
}

// The sections of a draft that cannot be put back, kept in a file of their own beside it (the draft
// itself goes on with the rest); the file's name, or the draft's when it could not be written.
QString setAsideSections(const QString &file, const QJsonObject &sections)
{
    QString target = file + kUnreadable;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = file + QLatin1Char('.') + QString::number(n) + kUnreadable;
    const QByteArray bytes =
        QJsonDocument(QJsonObject{{QStringLiteral("version"), kVersion}, {QStringLiteral("sections"), sections}})
            .toJson(QJsonDocument::Indented);
    int fd = -1;
    QString reason = openFolder(QFileInfo(file).absolutePath(), fd);
    if (reason.isEmpty()) {
        reason = writeWhole(fd, QFileInfo(target).fileName(), bytes);
        ::close(fd);
    }
    return reason.isEmpty() ? target : file;
}

// The draft's document, or nothing when it is not one this version can read.
std::optional<QJsonObject> rootOf(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("version")).toInt(-1) != kVersion || !root.value(QLatin1String("sections")).isObject())
        return std::nullopt;
    return root;
}

// A count, offset or length as the program writes it: a whole number from 0 to 2^53, the largest
// up to which a JSON number holds every integer. Nothing for anything else a damaged draft may hold
// (a fraction, a sign, 1e300), which would be undefined to convert, or would overflow where it is
// added to.
std::optional<qint64> wholeIn(const QJsonValue &value)
{
    constexpr double kLargest = 9007199254740992.0; // 2^53
    const double number = value.toDouble(-1);
    if (!value.isDouble() || !(number >= 0 && number <= kLargest) || number != std::floor(number))
        return std::nullopt;
    return qint64(number);
}

// The count a draft carries, or nothing for one written before drafts were counted (or whose count
// no run of the program wrote).
std::optional<quint64> countIn(const QJsonObject &root)
{
    const std::optional<qint64> count = wholeIn(root.value(kCount));
    if (!count)
        return std::nullopt;
    return quint64(*count);
}

// A draft's document: its count and the sections it keeps (none: it stands for older copies that
// could not be removed).
QJsonObject rootWith(quint64 count, const QJsonObject &sections)
{
    return {{QStringLiteral("version"), kVersion}, {kCount, double(count)}, {QStringLiteral("sections"), sections}};
}

// The draft's bytes, read without following a link and never more than a draft can be.
std::optional<QByteArray> readDraft(const QString &file)
{
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {
    };
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxBytes) {
        QFile reading;
        if (reading.open(fd, QIODevice::ReadOnly))
            bytes = reading.read(kMaxBytes + 1);
        if (bytes && bytes->size() > kMaxBytes)
            bytes.reset();
    }
    ::close(fd);
    return bytes;
}

// Whether the record the draft noted as on its way reached the ideas file whole.
bool recordLanded(const QJsonObject &note)
{
    const QByteArray sha = QByteArray::fromHex(note.value(QLatin1String("sha256")).toString().toLatin1());
    // Without an offset the record is looked for at the file's end alone; without a length, nowhere.
    return sha.size() == 32 && ideasfile::holdsWhole(note.value(QLatin1String("file")).toString(),
                                                     wholeIn(note.value(QLatin1String("offset"))).value_or(-1),
                                                     wholeIn(note.value(QLatin1String("length"))).value_or(0), sha);
}

// The lines a lock file holds: the process, the program, the host, and the machine's own id.
struct LockInfo {
    QString host;
    QByteArray machine;
};

LockInfo lockInfo(const QString &lockFile)
{
    QFile file(lockFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.read(4096).split('\n');
    LockInfo info;
    if (lines.size() > 2)
        info.host = QString::fromUtf8(lines.at(2));
    if (lines.size() > 3)
        info.machine = lines.at(3).trimmed();
    return info;
}

QString thisHost()
{
    // As QLockFile names the host in the files it writes.
    return QSysInfo::machineHostName();
}

} // namespace

Keeper::Keeper(const QString &folder, const QStringList &fallbacks, QObject *parent)
    : QObject(parent), folders(QStringList{folder} + fallbacks), shared(new Shared)
{
    shared->name = QStringLiteral("draft-") + QUuid::createUuid().toString(QUuid::Id128) + kSuffix;
    shared->pool.setMaxThreadCount(1); // one writer: drafts reach the disk in the order they were made
    debounce.setSingleShot(true);
    debounce.setInterval(kDelayMs);
    connect(&debounce, &QTimer::timeout, this, [this] { write(false); });
    connect(
        this, &Keeper::writeFailed, this,
        [this](const QString &where, const QString &reason, const QString &keptIn) {
            if (endingNow)
                return; // the program is going: nobody is there to read a message
            const QString intro =
                tr("Brightmill could not keep a safety copy of the answers you have not recorded yet, in "
                   "this folder:\r\n\r\n%1\r\n\r\n%2")
                    .arg(QDir::toNativeSeparators(where), reason);
            const QString outcome =
                keptIn.isEmpty()
                    ? tr("Your answers are still in their boxes, and the button still adds them to your ideas file. "
                         "Brightmill tries again as you type.")
                    : tr("For now it keeps the copy here, which may not outlive a restart of the computer:\r\n\r\n%1"
                         "\r\n\r\nYour answers are still in their boxes, and the button still adds them to your ideas "
                         "file.")
                          .arg(QDir::toNativeSeparators(keptIn));
            Q_EMIT warning(intro + QStringLiteral("\r\n\r\n") + outcome);
        },
        Qt::QueuedConnection); // told from the event loop, never in the middle of a press or a close
}

Keeper::~Keeper()
{
    debounce.stop();
    shared->pool.waitForDone();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    // The draft stays: if a window still had words to keep, they are kept for the next start.
}

QString Keeper::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/drafts");
}

QStringList Keeper::defaultFallbacks()
{
    QStringList fallbacks;
    // The session's runtime folder is the user's alone; the temporary folder holds a folder of the
    // user's own, which the checks on every write refuse if anyone else made it.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isAbsolute())
        fallbacks << runtime + QStringLiteral("/brightmill-drafts");
    fallbacks << QDir::tempPath() + QStringLiteral("/brightmill-drafts-") + QString::number(::geteuid());
    return fallbacks;
}

QJsonObject Keeper::adopt(const Readable &readable)
{
    seen = Found();
    // Every copy of every draft the folders hold, each read once.
    struct Copy {
        QFileInfo info;
        std::optional<QJsonObject> root; // nothing: it cannot be read
        quint64 count = 0;
        bool counted = false; // written by a version that counts its drafts
    };
    const auto read = [](const QFileInfo &info) {
        Copy copy{info, std::nullopt, 0, false};
        if (const std::optional<QByteArray> bytes = readDraft(info.filePath()))
            copy.root = rootOf(*bytes);
        if (const std::optional<quint64> count = copy.root ? countIn(*copy.root) : std::nullopt) {
            copy.counted = true;
            copy.count = *count;
        }
        return copy;
    };
    // The newer of two copies of one draft: the higher count; for copies written before drafts were
    // counted, the later file time. Of two equal, the first found (the data folder's) stays.
    const auto newer = [](const Copy &a, const Copy &b) {
        if (a.counted || b.counted)
            return a.count > b.count;
        return a.info.lastModified() > b.info.lastModified();
    };
    // Whether the instance that owned a draft of that name in the folder is gone.
    const auto ownerGone = [](const QString &place, const QString &name) {
        QLockFile probe(place + QLatin1Char('/') + name + kLockSuffix);
        probe.setStaleLockTime(0);
        if (!probe.tryLock(0))
            return false;
        probe.unlock();
        return true;
    };

    std::vector<Copy> copies;
    for (const QString &place : folders) {
        const QFileInfo info(place);
        // Only a folder of the user's own, never through a link.
        if (!info.isDir() || info.isSymLink() || info.ownerId() != ::geteuid())
            continue;
        const QDir folder(place);
        // A lock left without its draft by an instance that ended with nothing to keep.
        for (const QFileInfo &left : folder.entryInfoList({QStringLiteral("draft-*") + kSuffix + kLockSuffix},
                                                          QDir::Files | QDir::NoSymLinks)) {
            const QString draft = left.filePath().chopped(kLockSuffix.size());
            if (QFileInfo::exists(draft))
                continue;
            QLockFile stale(left.filePath());
            stale.setStaleLockTime(0);
            if (stale.tryLock(0))
                stale.unlock();
        }
        for (const QFileInfo &found :
             folder.entryInfoList({QStringLiteral("draft-*") + kSuffix}, QDir::Files | QDir::NoSymLinks)) {
            // Another user's file is never taken, even in a folder of the user's own.
            if (found.ownerId() == ::geteuid())
                copies.push_back(read(found));
        }
        // A draft on its way to the disk when its program was killed: whole and newer than every
        // copy, it is the draft; otherwise it goes, and with it the words of an older draft.
        for (const QFileInfo &found :
             folder.entryInfoList({QStringLiteral(".draft-*") + kSuffix + QStringLiteral(".*") + kNewSuffix},
                                  QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
            const QString name = found.fileName().mid(1).section(kSuffix + QLatin1Char('.'), 0, 0) + kSuffix;
            if (found.ownerId() != ::geteuid() || !ownerGone(place, name))
                continue; // still being written, or not the user's
            const Copy unfinished = read(found);
            const bool newest = unfinished.root && std::none_of(copies.begin(), copies.end(), [&](const Copy &copy) {
                                    return copy.info.fileName() == name && !newer(unfinished, copy);
                                });
            const QString target = place + QLatin1Char('/') + name;
            if (newest &&
                ::rename(QFile::encodeName(found.filePath()).constData(), QFile::encodeName(target).constData()) == 0) {
                copies.erase(std::remove_if(copies.begin(), copies.end(),
                                            [&](const Copy &copy) { return copy.info.filePath() == target; }),
                             copies.end());
                copies.push_back(read(QFileInfo(target)));
            } else {
                QFile::remove(found.filePath());
            }
        }
    }
    // Every draft from now on counts on from the highest this user's drafts have reached.
    for (const Copy &copy : copies)
        count = std::max(count, copy.count);
    counted = true;

    // A draft written to a fallback folder leaves its last good copy in the usual one: of the copies
    // of one draft, the newest is the draft, and the others go once it is taken or recorded.
    std::map<QString, const Copy *> newest;
    for (const Copy &copy : copies) {
        const auto kept = newest.find(copy.info.fileName());
        if (kept == newest.end() || newer(copy, *kept->second))
            newest[copy.info.fileName()] = &copy;
    }
    // The older copies of a draft go; one that cannot be read is set aside, and one that cannot be
    // removed stays among the draft's copies, so that it is made stale when the draft goes.
    const auto dropOlderCopies = [this, &copies](const Copy &kept) {
        QStringList left;
        for (const Copy &copy : copies) {
            if (copy.info.fileName() != kept.info.fileName() || copy.info.filePath() == kept.info.filePath())
                continue;
            if (!copy.root)
                seen.setAside << setAside(copy.info.absoluteFilePath());
            else if (!removeIn(copy.info.absolutePath(), copy.info.fileName()))
                left << copy.info.absolutePath();
        }
        return left;
    };
    // The oldest first: two instances that ended together come back one at each start.
    std::vector<const Copy *> drafts;
    for (const auto &[name, copy] : newest)
        drafts.push_back(copy);
    std::stable_sort(drafts.begin(), drafts.end(), [&](const Copy *a, const Copy *b) { return newer(*b, *a); });

    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const Copy *draft : drafts) {
        const QFileInfo &candidate = draft->info;
        const QString lockFile = candidate.filePath() + kLockSuffix;
        auto owner = std::make_unique<QLockFile>(lockFile);
        // Only a lock whose process is gone is stale, however long a running instance has held it.
        owner->setStaleLockTime(0);
        if (!owner->tryLock(0)) {
            const LockInfo info = lockInfo(lockFile);
            if (owner->error() != QLockFile::LockFailedError || info.host.isEmpty() || info.host == thisHost())
                continue; // an instance that is running here owns it
            // Locked on another computer. This machine under another name cannot be running it; nor,
            // taken to be, one whose draft and lock have not changed for a day (a home folder brought
            // over from an old machine). Otherwise it may be in use there: the user is told, not robbed.
            const bool renamedHere = !info.machine.isEmpty() && info.machine == QSysInfo::machineUniqueId();
            const QDateTime changed = std::max(QFileInfo(lockFile).lastModified(), candidate.lastModified());
            if (!renamedHere && changed.secsTo(now) < kForeignAfterSeconds) {
                if (!seen.foreign.contains(candidate.absolutePath()))
                    seen.foreign << candidate.absolutePath();
                continue;
            }
            owner->removeStaleLockFile();
            if (!owner->tryLock(0))
                continue;
        }
        if (!draft->root) {
            seen.setAside << setAside(candidate.filePath());
            continue;
        }
        const QJsonObject kept = draft->root->value(QLatin1String("sections")).toObject();
        QJsonObject sections = kept.isEmpty() ? kept : readable(kept);
        // What cannot be put back is set aside, and only that: one section over its limit never takes
        // the others with it.
        if (sections.isEmpty() && !kept.isEmpty()) {
            seen.setAside << setAside(candidate.filePath());
            continue;
        }
        QJsonObject refused;
        for (auto section = kept.begin(); section != kept.end(); ++section) {
            if (!sections.contains(section.key()))
                refused.insert(section.key(), section.value());
        }
        if (!refused.isEmpty())
            seen.setAside << setAsideSections(candidate.filePath(), refused);
        // The record a press was writing when the program ended: if it is whole in the ideas file,
        // its words are recorded and must not be offered again, or the next press writes them twice.
        const QJsonObject note = draft->root->value(kRecord).toObject();
        const QString noted = note.value(QLatin1String("section")).toString();
        if (sections.contains(noted) && recordLanded(note)) {
            seen.landed.insert(noted, sections.value(noted));
            sections.remove(noted);
        }
        const QStringList stale = dropOlderCopies(*draft);
        if (sections.isEmpty()) {
            // Nothing left to keep. A copy that holds nothing stands for the older copies that could
            // not be removed, and stays as long as they do.
            if (stale.isEmpty() || !kept.isEmpty())
                removeIn(candidate.absolutePath(), candidate.fileName());
            if (!stale.isEmpty() && !kept.isEmpty()) {
                // Their words are recorded now: made stale by this run's first write, which holds nothing.
                const std::lock_guard<std::mutex> guard(shared->disk);
                shared->name = candidate.fileName();
                shared->copies = stale;
                shared->locks[candidate.absolutePath()] = std::move(owner);
                return QJsonObject();
            }
            continue;
        }
        const std::lock_guard<std::mutex> guard(shared->disk);
        shared->name = candidate.fileName();
        shared->at = candidate.absolutePath();
        shared->copies = QStringList{shared->at} + stale;
        shared->locks[shared->at] = std::move(owner);
        return sections;
    }
    return QJsonObject();
}

void Keeper::provide(Section section, QObject *owner, Provider provider)
{
    providers[nameOf(section)] = Provided{owner, std::move(provider)};
    connect(owner, &QObject::destroyed, this, [this, section, owner] {
        // Only this owner's own: a window made since in its place keeps what it provides.
        const auto provided = providers.find(nameOf(section));
        if (provided != providers.end() && provided->second.owner == owner)
            providers.erase(provided);
    });
}

void Keeper::withdraw(Section section)
{
    providers.erase(nameOf(section));
}

void Keeper::keepAfterClosing(Section section)
{
    const auto provided = providers.find(nameOf(section));
    if (provided == providers.end())
        return;
    const QJsonObject words = provided->second.provider();
    provided->second = Provided{nullptr, [words] { return words; }};
}

void Keeper::changed()
{
    if (!debounce.isActive())
        debounce.start();
}

bool Keeper::pending() const
{
    return debounce.isActive();
}

void Keeper::writePending()
{
    if (!debounce.isActive())
        return;
    debounce.stop();
    write(false);
}

bool Keeper::saveNow()
{
    debounce.stop();
    return write(true);
}

void Keeper::noteRecord(Section section, const QString &file, const QByteArray &bytes)
{
    const QFileInfo info(ideasfile::resolve(file));
    recordNote = {{QStringLiteral("section"), nameOf(section)},
                  {QStringLiteral("file"), info.absoluteFilePath()},
                  {QStringLiteral("offset"), double(info.exists() ? info.size() : 0)},
                  {QStringLiteral("length"), double(bytes.size())},
                  {QStringLiteral("sha256"),
                   QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}};
    saveNow();
}

void Keeper::forgetRecord()
{
    recordNote = QJsonObject();
}

bool Keeper::beginEnding()
{
    // Only words safe on disk let the windows close without asking.
    if (!saveNow())
        return false;
    endingNow = true;
    // Should the session carry on after all, the next thing the user does says so.
    qApp->installEventFilter(this);
    return true;
}

void Keeper::carryOn()
{
    endingNow = false;
    qApp->removeEventFilter(this);
}

bool Keeper::ending() const
{
    return endingNow;
}

bool Keeper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
        carryOn();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QString Keeper::file() const
{
    const std::lock_guard<std::mutex> guard(shared->disk);
    return (shared->at.isEmpty() ? folders.constFirst() : shared->at) + QLatin1Char('/') + shared->name;
}

QString Keeper::folder() const
{
    return folders.constFirst();
}

void Keeper::waitForDisk()
{
    shared->pool.waitForDone();
    // The outcome's report, then the warning it may queue.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

int Keeper::writes() const
{
    shared->pool.waitForDone();
    return shared->writes;
}

quint64 Keeper::nextCount()
{
    if (!counted) {
        // The highest count this user's drafts have reached, in every folder.
        for (const QString &place : std::as_const(folders)) {
            const QFileInfo info(place);
            if (!info.isDir() || info.isSymLink())
                continue;
            const QDir folder(place);
            for (const QFileInfo &copy :
                 folder.entryInfoList({QStringLiteral("draft-*") + kSuffix}, QDir::Files | QDir::NoSymLinks)) {
                const std::optional<QByteArray> bytes = readDraft(copy.filePath());
                if (const std::optional<QJsonObject> root = bytes ? rootOf(*bytes) : std::nullopt)
                    count = std::max(count, countIn(*root).value_or(0));
            }
        }
        counted = true;
    }
    return ++count;
}

QByteArray Keeper::document(quint64 made) const
{
    QJsonObject sections;
    for (const auto &[name, provided] : providers) {
        const QJsonObject section = provided.provider();
        if (!section.isEmpty())
            sections.insert(name, section);
    }
    if (sections.isEmpty())
        return QByteArray();
    QJsonObject root = rootWith(made, sections);
    if (sections.contains(recordNote.value(QLatin1String("section")).toString()))
        root.insert(kRecord, recordNote);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool Keeper::write(bool now)
{
    const quint64 made = nextCount();
    const QByteArray bytes = document(made);
    const quint64 order = ++generation;
    auto job = [shared = shared, folders = folders, bytes, made, order]() -> Outcome {
        const std::lock_guard<std::mutex> guard(shared->disk);
        if (order <= shared->written)
            return {bytes.isEmpty(), shared->at, QString()}; // a newer draft is already there
        // Writes the bytes in the first folder that takes them; the folder, and the first reason a
        // folder gave for refusing them.
        const auto writeFirst = [&](const QByteArray &document, QString &firstReason) -> QString {
            for (const QString &place : folders) {
                int fd = -1;
                QString reason = openFolder(place, fd);
                if (reason.isEmpty()) {
                    lockIn(shared->locks, place, shared->name);
                    reason = writeWhole(fd, shared->name, document);
                    ::close(fd);
                }
                if (reason.isEmpty())
                    return place;
                if (firstReason.isEmpty())
                    firstReason = reason;
            }
            return QString();
        };
        if (bytes.isEmpty()) {
            QStringList left;
            for (const QString &place : std::as_const(shared->copies)) {
                if (!removeIn(place, shared->name))
                    left << place;
            }
            shared->copies = left;
            shared->at.clear();
            shared->written = order;
            // A copy that could not be removed (a folder gone read-only) must never come back: a newer
            // copy that holds nothing says so, wherever one can be written.
            if (!left.isEmpty()) {
                QString reason;
                const QString place =
                    writeFirst(QJsonDocument(rootWith(made, QJsonObject())).toJson(QJsonDocument::Indented), reason);
                if (!place.isEmpty() && !shared->copies.contains(place))
                    shared->copies << place;
            }
            return {true, QString(), QString()};
        }
        Outcome outcome;
        const QString place = writeFirst(bytes, outcome.reason);
        if (place.isEmpty())
            return outcome;
        // Back in a folder that outlives a restart, the copies in the fallbacks go. Gone to a
        // fallback, the last good copy in the usual folder stays: should the fallback not outlive a
        // restart, it is better than nothing. The next start takes the one with the highest count.
        QStringList left;
        for (const QString &other : std::as_const(shared->copies)) {
            if (other != place && folders.indexOf(other) > folders.indexOf(place) && removeIn(other, shared->name))
                continue;
            left << other;
        }
        shared->copies = left;
        if (!shared->copies.contains(place))
            shared->copies << place;
        shared->at = place;
        shared->written = order;
        ++shared->writes;
        outcome.keptIn = place;
        return outcome;
    };
    if (now) {
        const Outcome outcome = job();
        report(outcome);
        return outcome.removed || !outcome.keptIn.isEmpty();
    }
    shared->pool.start([this, job] {
        const Outcome outcome = job();
        QMetaObject::invokeMethod(
            this, [this, outcome] { report(outcome); }, Qt::QueuedConnection);
    });
    return true;
}

void Keeper::report(const Outcome &outcome)
{
    // Nothing left to keep says nothing of the data folder: a warning stays true until it takes a draft.
    if (outcome.removed)
        return;
    if (outcome.keptIn == folders.constFirst()) {
        if (state != State::Kept) // queued, so that it comes after a warning still on its way
            QMetaObject::invokeMethod(this, &Keeper::recovered, Qt::QueuedConnection);
        state = State::Kept;
        return;
    }
    const State now = outcome.keptIn.isEmpty() ? State::Failing : State::InFallback;
    // Told once, and again only when it gets worse.
    if (now <= state)
        return;
    state = now;
    Q_EMIT writeFailed(folders.constFirst(), outcome.reason, outcome.keptIn);
}

ideasfile::Result appendNoted(Keeper *keeper, Section section, const QString &path, const QString &record,
                              int lockWaitMs)
{
    if (keeper)
        keeper->noteRecord(section, path, ideasfile::appendedBytes(record));
    const ideasfile::Result written = ideasfile::append(path, record, lockWaitMs);
    if (keeper)
        keeper->forgetRecord();
    return written;
}

} // namespace drafts
