#pragma once

/*
 * The exercise timer's arithmetic, apart from any window: a minute counter
 * that counts on in decimal text (so it never overflows, however long the
 * program runs) and the length the user typed, compared as a whole number
 * written plainly. A tick raises the counter, then compares: a length of N
 * set at counter 0 ends at the Nth tick, and one the counter has already
 * passed ends at the next.
 */

#include <QString>

class MinuteTimer
{
public:
    // The length as typed; one that is not a plain whole number ("05", " 5", "five") never ends.
    void setLength(const QString &typed) { length = typed; }
    QString lengthTyped() const { return length; }

    // One minute has passed; true when the time is up, which forgets the length and starts the
    // counter again from "0".
    [[nodiscard]] bool tick();

    // The minutes counted since the program started, or since the time was last up.
    QString minutes() const { return counter; }

    // The counter raised by one, in decimal text.
    static QString next(QString counter);
    // Whether the counter has reached the length.
    static bool reached(const QString &counter, const QString &length);

private:
    QString counter = QStringLiteral("0");
    QString length;
};
