#include "foundation/iso_date_time.h"

#include <QTimeZone>

namespace orvo {

namespace {

struct Cursor {
    QStringView s;
    qsizetype i = 0;
    bool atEnd() const { return i >= s.size(); }
    QChar peek() const { return atEnd() ? QChar() : s[i]; }
    bool take(QChar c) {
        if (peek() != c)
            return false;
        ++i;
        return true;
    }
    // Exactly `n` decimal digits.
    bool digits(int n, int& out) {
        if (i + n > s.size())
            return false;
        int v = 0;
        for (int k = 0; k < n; ++k) {
            const char16_t c = s[i + k].unicode();
            if (c < u'0' || c > u'9')
                return false;
            v = v * 10 + (c - u'0');
        }
        i += n;
        out = v;
        return true;
    }
    bool nextIsDigit() const {
        const char16_t c = peek().unicode();
        return c >= u'0' && c <= u'9';
    }
};

} // namespace

std::optional<QDateTime> parseIsoDateTime(QStringView text) {
    Cursor c{text};
    int year = 0, month = 0, day = 0;
    if (!c.digits(4, year))
        return std::nullopt;
    const bool dashes = c.take(u'-');
    if (!c.digits(2, month) || (dashes && !c.take(u'-')) || !c.digits(2, day))
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid() || date.month() != month)
        return std::nullopt;

    int hour = 0, minute = 0, second = 0, msec = 0;
    std::optional<int> offsetSeconds;
    if (!c.atEnd()) {
        const QChar sep = c.peek();
        if (sep != u'T' && sep != u't' && sep != u' ')
            return std::nullopt;
        ++c.i;
        if (!c.digits(2, hour))
            return std::nullopt;
        const bool colons = c.take(u':');
        if (colons || c.nextIsDigit()) {
            if (!c.digits(2, minute))
                return std::nullopt;
            const bool hasSeconds = colons ? c.take(u':') : c.nextIsDigit();
            if (hasSeconds) {
                if (!c.digits(2, second))
                    return std::nullopt;
                if (c.take(u'.') || c.take(u',')) {
                    if (!c.nextIsDigit())
                        return std::nullopt;
                    int scale = 100;
                    while (c.nextIsDigit()) {
                        msec += (c.peek().unicode() - u'0') * scale;
                        scale /= 10;
                        ++c.i;
                    }
                }
            }
        }
        if (!c.atEnd()) {
            c.take(u' ');
            if (c.take(u'Z') || c.take(u'z')) {
                offsetSeconds = 0;
            } else {
                const QChar sign = c.peek();
                if (sign != u'+' && sign != u'-')
                    return std::nullopt;
                ++c.i;
                int oh = 0, om = 0;
                if (!c.digits(2, oh))
                    return std::nullopt;
                const bool colon = c.take(u':');
                if ((colon || c.nextIsDigit()) && !c.digits(2, om))
                    return std::nullopt;
                if (oh > 23 || om > 59)
                    return std::nullopt;
                offsetSeconds = (oh * 3600 + om * 60) * (sign == u'-' ? -1 : 1);
            }
        }
        if (!c.atEnd())
            return std::nullopt;
    }
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    const QTime time(hour, minute, second, msec);
    const QDateTime result = offsetSeconds
                                 ? QDateTime(date, time, Qt::OffsetFromUTC, *offsetSeconds).toLocalTime()
                                 : QDateTime(date, time, Qt::LocalTime);
    // Only instants that formatIsoDateTime can write again: a zone may push the first or last
    // day past the four-digit years.
    const int utcYear = result.toUTC().date().year();
    if (!result.isValid() || utcYear < 1 || utcYear > 9999)
        return std::nullopt;
    return result;
}

QString formatIsoDateTime(const QDateTime& time) {
    if (!time.isValid())
        return {};
    QDateTime t = time;
    if (t.timeSpec() == Qt::LocalTime)
        t = t.toOffsetFromUtc(t.offsetFromUtc());
    // The text holds the offset in whole minutes and a four-digit year. A local time of old
    // (local mean time, such as +08:05:43) or one its offset moves past the years is written
    // in UTC instead, so that it reads back as the same instant.
    if (t.offsetFromUtc() % 60 != 0 || t.date().year() < 1 || t.date().year() > 9999)
        t = t.toUTC();
    return t.toString(Qt::ISODateWithMs);
}

} // namespace orvo
