#pragma once

#include <QString>
#include <QStringList>

/*
 * The ideas file: a plain-text file the user chose, to which every finished
 * exercise (and every workshop step) is appended. The program never reads
 * or rewrites it; it cuts it only to take back the part of a record whose
 * append failed, so the file is as it was. Text is written in the system
 * encoding (UTF-8 on Linux) with "\r\n" line ends and no byte-order mark.
 */
namespace ideasfile {

// The outcome of a file operation: success, or the system's reason for failing.
struct [[nodiscard]] Result {
    bool ok = true;
    QString error;
    // Something stands at the path that is no file to write to (a folder, a named pipe, ...).
    bool unusable = false;
    // A failed append left part of its record at the end of the file.
    bool partial = false;
};

// The user's home folder: HOME, or the user database's entry when HOME is unset or empty.
QString homeFolder();

// Sets HOME from the user database when it is unset or empty, so that every folder the program
// asks for (its settings, its drafts) is under the same home as the ideas file.
void settleHome();

// The file a path box names: a relative path, or one that starts with "~/", is taken from the
// user's home folder; a file: URL (as file managers copy a file; file:///x, file://localhost/x or
// file:/x) names the file it points to.
QString resolve(const QString &path);

// Whether the path can name a file at all (a NUL character cannot be part of one).
Result check(const QString &path);

// Whether an append would make a new file: the path is one a file may have, nothing stands there
// (not even a link to nothing), and the folder it names is there to hold it.
bool wouldMakeNewFile(const QString &path);

// Creates an empty file at the path when nothing is there; an existing file is left untouched.
// Only a regular file or a character device is accepted, and nothing here ever waits.
Result ensureExists(const QString &path);

// Appends the text and one "\r\n", whole or not at all: it counts as written only once it is on
// disk, and a failure on the way cuts the file back to what it was. The append holds an exclusive
// lock on the file throughout, so two writers (two instances, or two windows) never interleave:
// it waits up to lockWaitMs for another writer to let go of the file, then gives up.
inline constexpr int kLockWaitMs = 5000;
Result append(const QString &path, const QString &text, int lockWaitMs = kLockWaitMs);

// The bytes append() writes for the text: encoded, with its "\r\n".
QByteArray appendedBytes(const QString &text);

// Whether the file holds these bytes whole (known by their length and SHA-256), where an append
// began at offset or at the file's end: a record that reached the file. Never waits on the path.
bool holdsWhole(const QString &path, qint64 offset, qint64 length, const QByteArray &sha256);

// After a failed append: the size to cut the file back to, or -1 to leave it as it is. The file is
// cut only when it is exactly its size before the append plus what the append wrote, so that a
// cut never takes away another writer's record and never makes the file longer.
qint64 cutBackTo(qint64 sizeBefore, qint64 written, qint64 sizeNow);

// One finished exercise as the log box shows it; the file receives it followed by one more "\r\n".
// The exercise is taken as the window showed it, translated or not; the record's own words ("Idea 1")
// are the file's layout and are never translated.
QString exerciseRecord(const QString &exercise, const QStringList &answers);

// A workshop step's record: the header, then each answer after an empty line, then the
// workshop's dash line; the file's append adds the last of the two empty lines after it.
QString workshopRecord(const QString &header, const QStringList &answers);

// The storyboard's record: the whole storyboard as written, then the workshop's dash line.
QString storyboardRecord(const QString &storyboard);

} // namespace ideasfile
