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
 * seconds, on a worker thread, whole or not at all (a new file whose every
 * write and sync is checked, then renamed over the old; a failure leaves the
 * last good draft as it was). A press that records, a window's closing and the
 * endings the user did not choose write it at once, on the calling thread.
 * When the data folder cannot take a draft, a private fallback folder does,
 * and the next start looks there too.
 *
 * Every write carries a count that only grows, across folders and across
 * runs (the highest count found at start, plus one): of the copies of one
 * draft the start takes the highest, whatever the files' times say. A copy
 * that could not be removed once its words were recorded or let go is made
 * stale by a newer copy that holds nothing, written wherever it can be.
 */

#include "core/draftsections.h"
#include "core/ideasfile.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace drafts {

inline constexpr int kVersion = 1;
// At most one debounced write per this many milliseconds of typing.
inline constexpr int kDelayMs = 2000;
// No draft of this program is larger: its boxes cannot hold more. A larger file is set aside unread.
inline constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
// A draft locked by another computer is taken over once neither it nor its lock has changed for this long.
inline constexpr qint64 kForeignAfterSeconds = 24 * 60 * 60;

// What a start found besides the draft it took over.
struct Found {
    // Sections whose record the last run was writing when it ended, found whole in the ideas file:
    // their words are recorded and are not put back.
    QJsonObject landed;
    // Drafts that could not be read, kept under these names.
    QStringList setAside;
    // Folders holding drafts that another computer holds.
    QStringList foreign;
};

class Keeper : public QObject
{
    Q_OBJECT
public:
    // Keeps drafts in folder, made readable by the user alone; when it cannot take a draft, in the
    // first of the fallbacks that can. The program passes defaultFolder() and defaultFallbacks().
    explicit Keeper(const QString &folder, const QStringList &fallbacks = {}, QObject *parent = nullptr);
    ~Keeper() override;

    // The user's data folder for the program.
    static QString defaultFolder();
    // Folders private to the user for when the data folder cannot take a draft: under the session's
    // runtime folder, then in the temporary folder.
    static QStringList defaultFallbacks();

    // Takes over a draft that an earlier instance left when it ended (one whose owner is gone) and
    // makes it this instance's own, so it is kept until the words in it are recorded or let go.
    // readable() returns the sections it can put back; the others are set aside under a name ending
    // in ".unreadable", never deleted, and so is a draft that cannot be read at all. Returns the
    // sections of the draft taken, or an empty object; found() tells what else there was.
    using Readable = std::function<QJsonObject(const QJsonObject &sections)>;
    QJsonObject adopt(const Readable &readable);
    const Found &found() const { return seen; }

    // A window's section: asked for at every write, empty when the window holds nothing to keep.
    // The provider goes when owner is destroyed, unless another owner has provided the section since.
    using Provider = std::function<QJsonObject()>;
    void provide(Section section, QObject *owner, Provider provider);
    // The same from a window's typed draft (drafts::MainDraft, drafts::WorkshopDraft): nothing to keep
    // is no section.
    template <class Draft>
    void provideDraft(Section section, QObject *owner, std::function<std::optional<Draft>()> draft)
    {
        provide(section, owner, [draft = std::move(draft)] {
            const std::optional<Draft> kept = draft();
            return kept ? kept->toJson() : QJsonObject();
        });
    }
    void withdraw(Section section);
    // The window is going while the program ends: what it holds now stays in the draft for the next
    // start, after the window itself is gone.
    void keepAfterClosing(Section section);

    // Something typed changed: the draft is written within kDelayMs, at most once per kDelayMs.
    void changed();
    // Whether a debounced write is waiting for its time.
    bool pending() const;
    // Writes what is waiting now, as the debounce timer would (tests and benchmarks).
    void writePending();
    // Writes the draft at once on this thread, or removes it when no window has anything to keep.
    // Whether the words are on disk (or there were none).
    bool saveNow();

    // A section's words are about to be appended to the ideas file as these bytes: noted in the
    // draft at once, so that if the program ends before the append is known to be done, the next
    // start can tell whether the record reached the file. Call forgetRecord() once it is done.
    void noteRecord(Section section, const QString &file, const QByteArray &bytes);
    void forgetRecord();

    // The program is being ended without the user's choice (a signal, the session's end): the draft
    // is written at once. Only when it is safe on disk does the ending begin, and windows may close
    // without asking; returns whether it did. A session that then carries on (the user types or
    // clicks again) ends the ending.
    bool beginEnding();
    void carryOn();
    bool ending() const;

    // Where this instance's draft is, or will be first tried (it exists only while some window has
    // words to keep).
    QString file() const;
    QString folder() const;
    // Waits until the writes on their way have reached the disk and their outcome is reported.
    void waitForDisk();
    // How many drafts have reached the disk (removals not counted), for the benchmark.
    int writes() const;

Q_SIGNALS:
    // A draft could not be written in the data folder (the reason), and went to keptIn, a fallback,
    // or nowhere (empty). Told once until the data folder takes a draft again, and again when a
    // fallback stops working too.
    void writeFailed(const QString &folder, const QString &reason, const QString &keptIn);
    // What to tell the user of such a failure, in their language: sent from the event loop, never in
    // the middle of a press or a close, and not while the program is ending. The program shows it
    // without taking the user's typing (recovery::tellWarnings).
    void warning(const QString &message);
    // After such a failure, a draft is kept in the data folder again: what the warning said is no
    // longer true. (A draft removed because nothing is left to keep says nothing of the folder.) Sent
    // from the event loop, after any warning that came before it.
    void recovered();

private:
    struct Shared;
    struct Outcome;
    QByteArray document(quint64 made) const;
    bool write(bool now);
    void report(const Outcome &outcome);
    bool eventFilter(QObject *watched, QEvent *event) override;

    quint64 nextCount();

    QStringList folders; // the data folder first, then the fallbacks
    struct Provided {
        QObject *owner = nullptr; // nothing: kept after its window went
        Provider provider;
    };
    std::map<QString, Provided> providers;
    quint64 count = 0; // of the last draft made; 0 until the folders have been looked at
    bool counted = false;
    QJsonObject recordNote;
    QTimer debounce;
    bool endingNow = false;
    enum class State { Kept, InFallback, Failing } state = State::Kept;
    quint64 generation = 0;
    Found seen;
    std::shared_ptr<Shared> shared;
};

// Appends a window's record to the ideas file (ideasfile::append), noted in the keeper's draft while it
// is on its way: should the program end before the append is known to be done, the next start can tell
// whether the record reached the file, and never offers words that are in it already. Without a
// keeper, only appends.
ideasfile::Result appendNoted(Keeper *keeper, Section section, const QString &path, const QString &record,
                              int lockWaitMs);

} // namespace drafts
