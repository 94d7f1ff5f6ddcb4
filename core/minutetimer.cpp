/*
 * Implements the timer's decimal-text arithmetic: next adds one with carries, reached compares
 * counter and length as whole numbers, and tick chains the two, resetting once reached.
 */
#include "core/minutetimer.h"

#include <QRegularExpression>

QString MinuteTimer::next(QString counter)
{
    for (int i = counter.size() - 1; i >= 0; --i) {
        if (counter[i] != QLatin1Char('9')) {
            counter[i] = QChar(counter[i].unicode() + 1);
            return counter;
        }
        counter[i] = QLatin1Char('0');
    }
    // Every digit was 9 and is now 0, so "99" becomes "100".
    return QLatin1Char('1') + counter;
}

bool MinuteTimer::reached(const QString &counter, const QString &length)
{
    // Leading zeros, signs and spaces fail here, so the size test below orders numbers correctly.
    static const QRegularExpression wholeNumber(QStringLiteral("^(0|[1-9][0-9]*)$"));
    if (!wholeNumber.match(length).hasMatch())
        return false;
    // Without leading zeros, the longer number is the larger; of two as long, the later in order.
    if (counter.size() != length.size())
        return counter.size() > length.size();
    return counter >= length;
}

bool MinuteTimer::tick()
{
    counter = next(counter);
    if (!reached(counter, length))
        return false;
    length.clear();
    counter = QStringLiteral("0");
    return true;
}
