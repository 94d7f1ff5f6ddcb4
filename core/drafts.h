#pragma once

/*
 * Drafts: the words a user has typed that no press has recorded yet, kept on
 * disk so that they outlive a crash, a kill, a logout or a power cut, and are
 * put back at the next start.
 *
 * Each running instance owns one draft file in the user's data folder, held
 * through a lock file, so two instances never take each other's words. The
 * draft is one JSON document with a version number and a section for each
 * window that holds unrecorded words ("main", "workshop"); a window provides
 * its section when asked and returns an empty object when it holds nothing
 * worth keeping. A draft without sections is no file at all.
 *
 * Typing only marks the draft as changed: it is written at most once per two
 * seconds, on a worker thread, whole or not at all (a new file, synced, then
 * renamed over the old). A press that records, a window's closing and the
 * endings the user did not choose write it at once, on the calling thread.
 */

#include <QJsonObject>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace drafts {

inline constexpr int kVersion = 1;
// At most one debounced write per this many milliseconds of typing.
inline constexpr int kDelayMs = 2000;

class Keeper : public QObject
{
    Q_OBJECT
public:
    // Keeps drafts in folder, made readable by the user alone; the program passes defaultFolder().
    explicit Keeper(const QString &folder, QObject *parent = nullptr);
    ~Keeper() override;

    // The keeper in use while one exists, or null: windows keep no draft without one.
    static Keeper *instance();

    // The user's data folder for the program.
    static QString defaultFolder();

    // Takes over a draft that an earlier instance left when it ended (one whose owner is gone) and
    // makes it this instance's own, so it is kept until the words in it are recorded or let go.
    // A draft that cannot be read, or that readable() refuses, is set aside under a name ending in
    // ".unreadable", never deleted. Returns the sections of the draft taken, or an empty object.
    QJsonObject adopt(const std::function<bool(const QJsonObject &sections)> &readable);

    // A window's section: asked for at every write, empty when the window holds nothing to keep.
    // The provider goes when owner is destroyed.
    using Provider = std::function<QJsonObject()>;
    void provide(const QString &section, QObject *owner, Provider provider);
    void withdraw(const QString &section);

    // Something typed changed: the draft is written within kDelayMs, at most once per kDelayMs.
    void changed();
    // Whether a debounced write is waiting for its time.
    bool pending() const;
    // Writes what is waiting now, as the debounce timer would (tests and benchmarks).
    void writePending();
    // Writes the draft at once on this thread, or removes it when no window has anything to keep.
    void saveNow();

    // The program is ending without the user's choice (a signal, the session's end): windows close
    // without asking and leave the draft as it is.
    void beginEnding();
    bool ending() const;

    // This instance's draft file (it exists only while some window has words to keep).
    QString file() const;
    QString folder() const;
    // Waits until the writes on their way have reached the disk and their outcome is reported.
    void waitForDisk();
    // How many drafts have reached the disk (removals not counted), for the benchmark.
    int writes() const;

Q_SIGNALS:
    // The first failure to write a draft after a success (or at all); later failures are silent.
    void writeFailed(const QString &folder, const QString &reason);

private:
    struct Shared;
    QByteArray document() const;
    void write(bool now);
    void report(const QString &reason);
    // Names this instance's draft and takes its lock, once the folder can hold it.
    void ensureOwnFile();

    QString dir;
    QString own; // this instance's draft file, once named
    std::unique_ptr<QLockFile> lock;
    std::map<QString, Provider> providers;
    QTimer debounce;
    bool endingNow = false;
    bool failing = false;
    quint64 generation = 0;
    std::shared_ptr<Shared> shared;
};

} // namespace drafts
