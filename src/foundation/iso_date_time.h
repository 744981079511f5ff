#pragma once

#include <QDateTime>
#include <QStringView>
#include <optional>

namespace orvo {

// Reads an ISO-8601 time text as the backend and stored records write it:
// "2024-01-15T08:30:00", a space instead of "T", optional seconds and fraction (".123", ","),
// and an optional zone ("Z", "+08:00", "+0800", "+08"). A text without a zone is local time;
// one with a zone is converted to local time. The result's date() and time() are the local wall
// time and it carries the local UTC offset of that moment (Qt::OffsetFromUTC, or Qt::UTC where
// local time is UTC): the same instant and wall time as a Qt::LocalTime value, at a fraction of
// the cost. Anything else (out-of-range fields, trailing text) gives nothing.
std::optional<QDateTime> parseIsoDateTime(QStringView text);

// The ISO-8601 text of a time with milliseconds and its UTC offset, e.g. "2024-01-15T08:30:00.000+08:00".
QString formatIsoDateTime(const QDateTime& time);

} // namespace orvo
