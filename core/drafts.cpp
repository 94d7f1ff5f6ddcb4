#include "core/drafts.h"

#include "core/ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <QUuid>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace drafts {

// What the GUI thread and the writing thread share: which write reached the disk last, so that an
// older draft still on its way never lands over a newer one written at once.
struct Keeper::Shared {
    std::mutex disk;
    quint64 written = 0;
    std::atomic<int> writes{0};
    QThreadPool pool;
};

namespace {

Keeper *current = nullptr;

const QString kSuffix = QStringLiteral(".json");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kUnreadable = QStringLiteral(".unreadable");

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The folder, readable by the user alone; the reason it cannot be made, or nothing.
QString makeFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.isDir()) {
        QDir().mkpath(info.absolutePath());
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
            return systemReason(errno == EEXIST ? ENOTDIR : errno);
    }
    if (::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        return systemReason(errno);
    return QString();
}

// A rename reaches the disk with its folder: synced, so that after a power cut the folder names the
// new draft, not the old one or none.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes the bytes whole or not at all, readable by the user alone; or removes the file when there
// are none. Returns the reason it failed, or nothing.
QString store(const QString &folder, const QString &file, const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        if (!QFileInfo::exists(file))
            return QString();
        if (::unlink(QFile::encodeName(file).constData()) != 0 && errno != ENOENT)
            return systemReason(errno);
        syncFolder(folder);
        return QString();
    }
    if (const QString reason = makeFolder(folder); !reason.isEmpty())
        return reason;
    QSaveFile draft(file);
    if (!draft.open(QIODevice::WriteOnly))
        return draft.errorString();
    if (::fchmod(draft.handle(), 0600) != 0) {
        const QString reason = systemReason(errno);
        draft.cancelWriting();
        return reason;
    }
    if (draft.write(bytes) != bytes.size()) {
        const QString reason = draft.errorString();
        draft.cancelWriting();
        return reason;
    }
    // commit() syncs the new file before it renames it over the old one.
    if (!draft.commit())
        return draft.errorString();
    syncFolder(folder);
    return QString();
}

// A draft that cannot be read is kept under a name of its own for whoever wants to look at it.
void setAside(const QString &file)
{
    QString target = file + kUnreadable;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = file + QLatin1Char('.') + QString::number(n) + kUnreadable;
    QFile::rename(file, target);
}

// The sections of a draft, or nothing when it is not one this version can read.
std::optional<QJsonObject> sectionsOf(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("version")).toInt(-1) != kVersion || !root.value(QLatin1String("sections")).isObject())
        return std::nullopt;
    return root.value(QLatin1String("sections")).toObject();
}

} // namespace

Keeper::Keeper(const QString &folder, QObject *parent) : QObject(parent), dir(folder), shared(new Shared)
{
    shared->pool.setMaxThreadCount(1); // one writer: drafts reach the disk in the order they were made
    debounce.setSingleShot(true);
    debounce.setInterval(kDelayMs);
    connect(&debounce, &QTimer::timeout, this, [this] { write(false); });
    connect(this, &Keeper::writeFailed, this, [this](const QString &where, const QString &reason) {
        if (endingNow)
            return; // the program is going: nobody is there to read a message
        ui::warning(QApplication::activeWindow(),
                    tr("Brightmill could not keep a safety copy of the answers you have not recorded yet, in "
                       "this folder:\r\n\r\n%1\r\n\r\n%2\r\n\r\nYour answers are still in their boxes, and the "
                       "button still adds them to your ideas file. Brightmill tries again as you type.")
                        .arg(QDir::toNativeSeparators(where), reason));
    });
    if (!current)
        current = this;
}

Keeper::~Keeper()
{
    debounce.stop();
    shared->pool.waitForDone();
    if (current == this)
        current = nullptr;
    // The draft stays: if a window still had words to keep, they are kept for the next start.
}

Keeper *Keeper::instance()
{
    return current;
}

QString Keeper::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/drafts");
}

QJsonObject Keeper::adopt(const std::function<bool(const QJsonObject &sections)> &readable)
{
    const QDir folder(dir);
    // A lock left without its draft by an instance that ended with nothing to keep.
    for (const QFileInfo &left :
         folder.entryInfoList({QStringLiteral("draft-*") + kSuffix + kLockSuffix}, QDir::Files)) {
        const QString draft = left.filePath().chopped(kLockSuffix.size());
        if (QFileInfo::exists(draft))
            continue;
        QLockFile stale(left.filePath());
        stale.setStaleLockTime(0);
        if (stale.tryLock(0))
            stale.unlock();
    }

    // The oldest first: two instances that ended together come back one at each start.
    const QFileInfoList found =
        folder.entryInfoList({QStringLiteral("draft-*") + kSuffix}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo &candidate : found) {
        auto owner = std::make_unique<QLockFile>(candidate.filePath() + kLockSuffix);
        // Only a lock whose process is gone is stale, however long a running instance has held it.
        owner->setStaleLockTime(0);
        if (!owner->tryLock(0))
            continue; // an instance that is running owns it
        QFile file(candidate.filePath());
        std::optional<QJsonObject> sections;
        if (file.open(QIODevice::ReadOnly))
            sections = sectionsOf(file.readAll());
        file.close();
        if (!sections || !readable(*sections)) {
            setAside(candidate.filePath());
            continue;
        }
        if (sections->isEmpty()) {
            QFile::remove(candidate.filePath());
            continue;
        }
        own = candidate.filePath();
        lock = std::move(owner);
        return *sections;
    }
    return QJsonObject();
}

void Keeper::provide(const QString &section, QObject *owner, Provider provider)
{
    providers[section] = std::move(provider);
    connect(owner, &QObject::destroyed, this, [this, section] { providers.erase(section); });
}

void Keeper::withdraw(const QString &section)
{
    providers.erase(section);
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

void Keeper::saveNow()
{
    debounce.stop();
    write(true);
}

void Keeper::beginEnding()
{
    endingNow = true;
    saveNow();
}

bool Keeper::ending() const
{
    return endingNow;
}

QString Keeper::file() const
{
    return own;
}

QString Keeper::folder() const
{
    return dir;
}

void Keeper::waitForDisk()
{
    shared->pool.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

int Keeper::writes() const
{
    shared->pool.waitForDone();
    return shared->writes;
}

QByteArray Keeper::document() const
{
    QJsonObject sections;
    for (const auto &[name, provider] : providers) {
        const QJsonObject section = provider();
        if (!section.isEmpty())
            sections.insert(name, section);
    }
    if (sections.isEmpty())
        return QByteArray();
    const QJsonObject root{{QStringLiteral("version"), kVersion}, {QStringLiteral("sections"), sections}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void Keeper::ensureOwnFile()
{
    if (own.isEmpty())
        own = dir + QStringLiteral("/draft-") + QUuid::createUuid().toString(QUuid::Id128) + kSuffix;
    if (!lock && makeFolder(dir).isEmpty()) {
        auto owner = std::make_unique<QLockFile>(own + kLockSuffix);
        if (owner->tryLock(0))
            lock = std::move(owner);
    }
}

void Keeper::write(bool now)
{
    const QByteArray bytes = document();
    if (bytes.isEmpty() && own.isEmpty())
        return; // nothing was ever kept, so there is nothing to take away
    if (!bytes.isEmpty())
        ensureOwnFile(); // without the lock the draft is still written; the write says what is wrong

    const quint64 made = ++generation;
    auto job = [shared = shared, folder = dir, file = own, bytes, made]() -> QString {
        const std::lock_guard<std::mutex> guard(shared->disk);
        if (made <= shared->written)
            return QString(); // a newer draft is already there
        const QString reason = store(folder, file, bytes);
        if (reason.isEmpty()) {
            shared->written = made;
            if (!bytes.isEmpty())
                ++shared->writes;
        }
        return reason;
    };
    if (now) {
        report(job());
        return;
    }
    shared->pool.start([this, job] {
        const QString reason = job();
        QMetaObject::invokeMethod(
            this, [this, reason] { report(reason); }, Qt::QueuedConnection);
    });
}

void Keeper::report(const QString &reason)
{
    if (reason.isEmpty()) {
        failing = false;
        return;
    }
    if (failing)
        return;
    failing = true;
    Q_EMIT writeFailed(dir, reason);
}

} // namespace drafts
