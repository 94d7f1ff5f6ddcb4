#pragma once

/*
 * The system calls the ideas file and the drafts are written with, as both use them: every byte
 * written, again after a signal, and the system's own words for what went wrong.
 */

#include <QByteArray>
#include <QString>

namespace syscalls {

// The system's wording of an error number, in the user's language where the system has it.
QString reason(int error);

// Writes every byte to fd, again wherever a signal interrupts; written grows by what went. False,
// with error set (EIO for a write that took nothing), when the rest cannot go.
bool writeAll(int fd, const QByteArray &bytes, qint64 &written, int &error);

} // namespace syscalls
