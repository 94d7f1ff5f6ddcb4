/*
 * Loops write() until every byte has gone or it fails, and turns error numbers into the system's
 * own text.
 */
#include "core/syscalls.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace syscalls {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool writeAll(int fd, const QByteArray &bytes, qint64 &written, int &error)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t wrote = ::write(fd, data, static_cast<size_t>(left));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            // A write that took zero bytes sets no errno, so it is reported as EIO.
            error = wrote < 0 ? errno : EIO;
            return false;
        }
        data += wrote;
        left -= wrote;
        written += wrote;
    }
    return true;
}

} // namespace syscalls
