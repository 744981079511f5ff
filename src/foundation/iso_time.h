#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <stdexcept>

namespace orvo {

// A date-time text that does not read as an ISO-8601 date-time; the message quotes the text.
class IsoTimeError : public std::runtime_error {
public:
    explicit IsoTimeError(const QString& text);
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// The one reader of the date-time texts the backend sends. Accepted forms:
//   2024-03-05T14:07:09            local time (no zone)
//   2024-03-05 14:07:09            a blank in place of "T" (either case of "T" too)
//   2024-03-05T14:07               seconds left out
//   2024-03-05T14:07:09.123456     a fraction of any length (kept to the millisecond)
//   2024-03-05T14:07:09Z           UTC
//   2024-03-05T14:07:09+08:00      an offset: +hh:mm, +hhmm or +hh
//   2024-03-05                     a date alone: local midnight
// The result is the same instant as local wall time: its date() and time() are local, and it
// carries the local UTC offset of that moment (Qt::OffsetFromUTC, or Qt::UTC where local time is
// UTC) - the same instant and wall time as a Qt::LocalTime value at a fraction of the cost, since
// lists carry thousands of times. Anything else, including impossible dates such as 2024-02-30
// or 25:00, raises IsoTimeError: a text is never read as some other date.
QDateTime parseIsoDateTime(const QString& text);

// The same reader, giving nothing instead of raising.
std::optional<QDateTime> tryParseIsoDateTime(const QString& text);

// The ISO-8601 text of a time with milliseconds and its UTC offset, e.g.
// "2024-01-15T08:30:00.000+08:00"; it reads back as the same instant.
QString formatIsoDateTime(const QDateTime& time);

// Readers for model records. Both raise JsonError naming the key for a value that is not a
// date-time text. "require" also raises when the key is missing, null or empty; "readOpt" gives
// nothing then.
QDateTime requireIsoDateTime(const Json& j, const char* key);
std::optional<QDateTime> readOptIsoDateTime(const Json& j, const char* key);

} // namespace orvo
