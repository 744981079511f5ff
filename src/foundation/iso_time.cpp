#include "foundation/iso_time.h"

#include <array>
#include <chrono>
#include <limits>

namespace orvo {

namespace {

// Qt's own local-time conversion asks the C library for every value (about a microsecond, more
// when TZ is unset). Long lists hold thousands of times on few distinct days, so the local UTC
// offset is remembered per day: only days whose offset does not change (no daylight-saving
// switch) are remembered, and entries expire after a minute so a changed system time zone shows.
class LocalOffsets {
public:
    // The local offset in seconds at a UTC instant.
    int forUtc(qint64 utcMs) {
        const qint64 day = floorDiv(utcMs, kDayMs);
        if (const int* cached = find(m_utc, day))
            return *cached;
        const int first = QDateTime::fromMSecsSinceEpoch(day * kDayMs, Qt::LocalTime).offsetFromUtc();
        const int last =
            QDateTime::fromMSecsSinceEpoch(day * kDayMs + kDayMs - 1, Qt::LocalTime).offsetFromUtc();
        if (first != last)
            return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc();
        store(m_utc, day, first);
        return first;
    }
    // The local offset in seconds of a local wall time.
    int forWall(QDate date, QTime time) {
        const qint64 day = date.toJulianDay();
        if (const int* cached = find(m_wall, day))
            return *cached;
        const int first = QDateTime(date, QTime(0, 0), Qt::LocalTime).offsetFromUtc();
        const int last = QDateTime(date, QTime(23, 59, 59, 999), Qt::LocalTime).offsetFromUtc();
        if (first != last)
            return QDateTime(date, time, Qt::LocalTime).offsetFromUtc();
        store(m_wall, day, first);
        return first;
    }

private:
    static constexpr qint64 kDayMs = 86400000;
    struct Entry {
        qint64 day = std::numeric_limits<qint64>::min();
        int offset = 0;
        std::chrono::steady_clock::time_point at;
    };
    using Table = std::array<Entry, 64>;

    static qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b) < 0 ? 1 : 0); }
    static const int* find(const Table& table, qint64 day) {
        const Entry& e = table[static_cast<std::size_t>(day & 63)];
        if (e.day != day || std::chrono::steady_clock::now() - e.at > std::chrono::minutes(1))
            return nullptr;
        return &e.offset;
    }
    static void store(Table& table, qint64 day, int offset) {
        table[static_cast<std::size_t>(day & 63)] = Entry{day, offset, std::chrono::steady_clock::now()};
    }

    Table m_utc;
    Table m_wall;
};

thread_local LocalOffsets t_localOffsets;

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

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

IsoTimeError::IsoTimeError(const QString& text)
    : std::runtime_error(("not an ISO-8601 date-time: \"" + text.left(80) + "\"").toStdString()),
      m_text(text) {}

std::optional<QDateTime> tryParseIsoDateTime(const QString& input) {
    // Hand-written rather than a regular expression: answers carry thousands of times.
    Cursor c{QStringView(input).trimmed()};
    int year = 0, month = 0, day = 0;
    if (!c.digits(4, year) || !c.take(u'-') || !c.digits(2, month) || !c.take(u'-') || !c.digits(2, day))
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;

    int hour = 0, minute = 0, second = 0, msec = 0;
    std::optional<int> offsetSeconds;
    if (!c.atEnd()) {
        const QChar sep = c.peek();
        if (sep != u'T' && sep != u't' && sep != u' ')
            return std::nullopt;
        ++c.i;
        if (!c.digits(2, hour) || !c.take(u':') || !c.digits(2, minute))
            return std::nullopt;
        if (c.take(u':')) {
            if (!c.digits(2, second))
                return std::nullopt;
            if (c.take(u'.') || c.take(u',')) {
                int digits = 0;
                int scale = 100;
                while (c.nextIsDigit()) {
                    if (++digits > 9)
                        return std::nullopt;
                    msec += (c.peek().unicode() - u'0') * scale; // cut to the millisecond
                    scale /= 10;
                    ++c.i;
                }
                if (digits == 0)
                    return std::nullopt;
            }
        }
        while (!c.atEnd() && isBlank(c.peek()))
            ++c.i;
        if (!c.atEnd()) {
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
    // The result shows local wall time; it carries the local offset of that moment.
    if (!offsetSeconds)
        return QDateTime(date, time, Qt::OffsetFromUTC, t_localOffsets.forWall(date, time));
    const qint64 utcMs = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch() - qint64(*offsetSeconds) * 1000;
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::OffsetFromUTC, t_localOffsets.forUtc(utcMs));
}

QString formatIsoDateTime(const QDateTime& time) {
    if (!time.isValid())
        return {};
    QDateTime t = time;
    if (t.timeSpec() != Qt::OffsetFromUTC)
        t = t.toOffsetFromUtc(t.offsetFromUtc());
    return t.toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> readOptIsoDateTime(const Json& j, const char* key) {
    const std::optional<QString> text = readOptString(j, key);
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    if (auto t = tryParseIsoDateTime(*text))
        return t;
    throw JsonError(key, "is not an ISO-8601 date-time");
}

QDateTime requireIsoDateTime(const Json& j, const char* key) {
    if (auto t = readOptIsoDateTime(j, key))
        return *t;
    throw JsonError(key, "is missing");
}

QDateTime parseIsoDateTime(const QString& text) {
    if (auto t = tryParseIsoDateTime(text))
        return *t;
    throw IsoTimeError(text);
}

} // namespace orvo
