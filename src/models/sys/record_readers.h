#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace orvo {

// Readers the account records share on top of foundation/json.h.

// ISO-8601 times as the backend writes them: "2024-03-05T10:00:00", with or without fraction,
// "Z" or an offset, or a space in place of the "T". Without a zone the time is local.
std::optional<QDateTime> parseIsoDateTime(const QString& text);
// A required ISO-8601 text; missing, not a text or not a date fails naming the key.
QDateTime requireDateTime(const Json& j, const char* key);
// The writer's form: milliseconds always, "Z" or the offset when the time carries one.
QString isoDateTimeText(const QDateTime& t);

// A required JSON number of any kind, its fraction dropped (3.9 gives 3).
qint64 requireTruncatedInt(const Json& j, const char* key);

} // namespace orvo
