/*
 * Helpers that many tests share: reading and writing whole files, comparing text with a golden
 * file under FIXTURES_DIR, draining the event queue, and finding the first character outside
 * printable ASCII. Scoped objects change something for a test and undo it in their destructors.
 * FaultyPath builds its faulty path in the constructor and reports trouble through two strings
 * rather than failing. For the Immutable fault it keeps an Immutable alive inside it. The size
 * limit is a separate Writing object that a test holds only while the program writes, since the
 * limit bounds every file the process writes.
 */
#include "testsupport/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

// A missing or unreadable file gives a marker text, so an absent file never compares equal to
// empty text.
QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly empties an existing file. The result is true only when the open, a write of every
    // byte and the flush all succeed, and it stops at the first step that fails.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QString differenceFromGolden(const QByteArray &text, const QString &name)
{
    const QString golden = QStringLiteral(FIXTURES_DIR "/") + name;
    const QByteArray expected = contents(golden);
    // An absent golden file reads as the unreadable marker, so it reaches the difference path
    // below unless the text is that marker.
    if (text == expected)
        return QString();
    const QString actual = QDir::current().filePath(name + QStringLiteral(".actual"));
    // The text is written out before the message is built, and the message names the .actual file
    // only when that write succeeded.
    const bool kept = write(actual, text);
    if (!QFileInfo::exists(golden))
        return QStringLiteral("there is no golden file %1%2")
            .arg(golden, kept ? QStringLiteral("; the text is in ") + actual : QString());
    // at becomes the length of the common prefix. For "abcX" against "abcY" it stops at 3, and up
    // to 40 bytes of each from there are shown: "X" and "Y". When one text is a prefix of the
    // other, at is the shorter one's size and that side shows empty.
    qsizetype at = 0;
    while (at < text.size() && at < expected.size() && text[at] == expected[at])
        ++at;
    return QStringLiteral("differs from %1 at byte %2 (%3 bytes against %4): \"%5\" where it has \"%6\"%7")
        .arg(golden)
        .arg(at)
        .arg(text.size())
        .arg(expected.size())
        .arg(QString::fromUtf8(text.mid(at, 40)), QString::fromUtf8(expected.mid(at, 40)),
             kept ? QStringLiteral("; the text is in ") + actual : QString());
}

void settle()
{
    QCoreApplication::processEvents();
    // Deletions asked for with deleteLater are delivered explicitly, as processEvents called from
    // a test may leave them waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// Each element, a QChar or a QLatin1Char, is taken as a UTF-16 code unit, and anything below 0x20
// or above 0x7e ends the scan. The excerpt starts up to 20 characters before it and runs for 40: a
// hit at 50 shows 30 to 69.
template <typename Text>
QString firstUnprintable(const Text &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = QChar(text[i]).unicode();
        if (c < 0x20 || c > 0x7e) {
            const qsizetype from = qMax<qsizetype>(0, i - 20);
            return QStringLiteral("character U+%1 at %2: ...%3...")
                .arg(int(c), 4, 16, QLatin1Char('0'))
                .arg(i)
                .arg(text.mid(from, 40));
        }
    }
    return QString();
}

bool chattr(const QString &path, const char *change)
{
    // Error output from chattr is forwarded to the test's own. Success needs chattr to exit
    // normally with code 0 within 30 seconds.
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("chattr"), {QString::fromLatin1(change), path});
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Leaves a Unix socket at the path, as a running server would.
bool bindSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    // The address was zeroed, so a name shorter than sun_path keeps a terminating NUL; a name that
    // long or longer gives false.
    if (name.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), name.size());
    // Closing the descriptor leaves the socket's file in the folder, with nothing listening on it.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

} // namespace

QString unprintable(QStringView text)
{
    return firstUnprintable(text);
}

QString unprintable(QByteArrayView text)
{
    // Each byte becomes one Latin-1 character, so in a UTF-8 sequence the first byte is the one
    // reported.
    return firstUnprintable(QLatin1StringView(text.data(), text.size()));
}

ScopedVariable::ScopedVariable(const char *name, const std::optional<QByteArray> &value) : name(name)
{
    // The old value is kept only when the variable is set. A variable that was set but empty comes
    // back set and empty, and an unset one comes back unset.
    if (qEnvironmentVariableIsSet(name))
        before = qgetenv(name);
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

ScopedVariable::~ScopedVariable()
{
    if (before)
        qputenv(name.constData(), *before);
    else
        qunsetenv(name.constData());
}

// made records whether chattr succeeded. It decides both operator bool and whether the destructor
// undoes the change.
Immutable::Immutable(const QString &path) : path(path), made(chattr(path, "+i")) {}

Immutable::~Immutable()
{
    if (made)
        chattr(path, "-i");
}

FaultyPath::FaultyPath(Fault fault, const QString &folder) : fault(fault)
{
    const QDir in(folder);
    // fail reads where, so each case sets where before it can fail.
    const auto fail = [this](const QString &what) { broken = what + QStringLiteral(": ") + where; };
    switch (fault) {
    case Fault::Folder:
        where = in.filePath(QStringLiteral("folder.txt"));
        if (!QDir().mkpath(where))
            fail(QStringLiteral("could not make the folder"));
        break;
    case Fault::MissingFolder:
        where = in.filePath(QStringLiteral("missing/ideas.txt"));
        break;
    case Fault::FullDisk:
        where = QStringLiteral("/dev/full");
        break;
    case Fault::Immutable:
        where = in.filePath(QStringLiteral("locked.txt"));
        // The file is written before it is locked. The Immutable stays in locked until the
        // FaultyPath goes, and a failed chattr is reported as unavailable, for a skip, rather than
        // as broken.
        if (!write(where, kBefore))
            fail(QStringLiteral("could not write the file"));
        else if (!locked.emplace(where))
            notMade = QStringLiteral("this file system cannot make a file immutable");
        break;
    case Fault::NamedPipe:
        where = in.filePath(QStringLiteral("pipe.txt"));
        if (::mkfifo(QFile::encodeName(where).constData(), 0600) != 0)
            fail(QStringLiteral("could not make the named pipe"));
        break;
    case Fault::Socket:
        where = in.filePath(QStringLiteral("socket.txt"));
        if (!bindSocket(where))
            fail(QStringLiteral("could not bind the socket"));
        break;
    case Fault::DanglingLink:
        where = in.filePath(QStringLiteral("dangling.txt"));
        if (!QFile::link(in.filePath(QStringLiteral("nowhere/ideas.txt")), where))
            fail(QStringLiteral("could not make the link"));
        break;
    case Fault::LinkLoop:
        where = in.filePath(QStringLiteral("loop.txt"));
        if (!QFile::link(where, where))
            fail(QStringLiteral("could not make the link"));
        break;
    case Fault::NulInPath:
        where = in.filePath(QStringLiteral("nul.txt") + QChar(0) + QStringLiteral("tail.txt"));
        break;
    case Fault::SizeLimit:
        where = in.filePath(QStringLiteral("limited.txt"));
        // The file is made here; its limit takes effect only through whileWriting.
        if (!write(where, kBefore))
            fail(QStringLiteral("could not write the file"));
        break;
    }
}

// kBefore is 20 bytes long, so the limit is 120 bytes.
FaultyPath::Writing FaultyPath::whileWriting() const
{
    // A limit just above the file's size lets the first bytes of a record in, then refuses.
    if (fault == Fault::SizeLimit)
        return Writing(rlim_t(std::strlen(kBefore) + 100));
    // Every fault other than SizeLimit gets a Writing that changes nothing.
    return Writing(std::nullopt);
}

FaultyPath::Writing::Writing(std::optional<rlim_t> limit)
{
    struct rlimit old {
    };
    // Only the soft limit is lowered. before is set only once setrlimit succeeds, so the
    // destructor puts back exactly what was changed and nothing when nothing was.
    if (!limit || ::getrlimit(RLIMIT_FSIZE, &old) != 0)
        return;
    struct rlimit lower = old;
    lower.rlim_cur = *limit;
    if (::setrlimit(RLIMIT_FSIZE, &lower) == 0)
        before = old;
}

FaultyPath::Writing::~Writing()
{
    if (before)
        ::setrlimit(RLIMIT_FSIZE, &*before);
}

} // namespace testsupport
