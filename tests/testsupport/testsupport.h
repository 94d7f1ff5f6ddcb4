#pragma once

/*
 * What many tests need and the program does not: reading a file back, comparing with a golden
 * file, letting the event queue run, checking text for printable ASCII, an environment variable
 * changed for a while, and the paths where an ideas file cannot be written, each made the same way
 * for every test that needs it and undone however the test ends. Qt Core alone, as the engines'
 * tests link nothing more; a window's controls are found with testsupport/windows.h.
 */

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <optional>

#include <sys/resource.h>

namespace testsupport {

// The bytes of a file, or "<unreadable>".
QByteArray contents(const QString &path);

// Makes or empties a file and writes the bytes into it; whether all of it went in.
[[nodiscard]] bool write(const QString &path, const QByteArray &bytes);

// Where the text differs from the golden file of that name under tests/fixtures: a message naming
// the first difference, empty when they are the same. On a difference the text is also written to
// <name>.actual in the working folder (the build's tests folder), to compare or copy over.
QString differenceFromGolden(const QByteArray &text, const QString &name);

// Lets what the event queue holds run, and deletes the windows that closed.
void settle();

// Where the text holds something other than printable ASCII (a line break, a tab, anything past
// the tilde): the first such character by its code and place, with the text around it; empty when
// there is none. Bytes are read as Latin-1.
QString unprintable(QStringView text);
QString unprintable(QByteArrayView text);

// An environment variable set to the value, or unset without one, while this lives; it is put back
// as it was (set to its old value, or unset) however the test ends, so that a failed check never
// leaves it changed for the tests after it.
class [[nodiscard]] ScopedVariable
{
public:
    ScopedVariable(const char *name, const std::optional<QByteArray> &value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    QByteArray name;
    std::optional<QByteArray> before;
};

// A file or folder that not even root may change (chattr +i) while this lives; it is made
// changeable again however the test ends, so that its temporary folder can be removed.
class [[nodiscard]] Immutable
{
public:
    explicit Immutable(const QString &path);
    ~Immutable();
    Immutable(const Immutable &) = delete;
    Immutable &operator=(const Immutable &) = delete;

    // Whether the file system could make it so.
    explicit operator bool() const { return made; }

private:
    QString path;
    bool made = false;
};

// The ways a path can refuse an ideas file.
enum class Fault {
    Folder,        // a folder of that name
    MissingFolder, // in a folder that does not exist
    FullDisk,      // /dev/full
    Immutable,     // a file that may not change
    NamedPipe,     // a named pipe with no reader
    Socket,        // a Unix socket, as a running server leaves
    DanglingLink,  // a symbolic link into a folder that does not exist
    LinkLoop,      // a symbolic link to itself
    NulInPath,     // a NUL character in the path
    SizeLimit,     // a file under a size limit a little above its size, so that a record stops part way
};

// A path in the folder where an ideas file cannot be written for that reason. Where a file stands
// there (Immutable, SizeLimit) it holds kBefore. Set up at construction, undone at destruction.
class FaultyPath
{
public:
    static constexpr char kBefore[] = "kept\r\nno final break";

    FaultyPath(Fault fault, const QString &folder);
    FaultyPath(const FaultyPath &) = delete;
    FaultyPath &operator=(const FaultyPath &) = delete;

    QString path() const { return where; }
    // Why the fault could not be made here (for QSKIP), or why setting it up failed (for QFAIL).
    QString unavailable() const { return notMade; }
    QString failed() const { return broken; }

    // What must hold while the program writes: for SizeLimit, the limit, until the result is dropped.
    class [[nodiscard]] Writing
    {
    public:
        explicit Writing(std::optional<rlim_t> limit);
        ~Writing();
        Writing(const Writing &) = delete;
        Writing &operator=(const Writing &) = delete;

    private:
        std::optional<struct rlimit> before;
    };
    Writing whileWriting() const;

private:
    Fault fault;
    QString where;
    QString notMade;
    QString broken;
    std::optional<testsupport::Immutable> locked;
};

} // namespace testsupport

Q_DECLARE_METATYPE(testsupport::Fault)
