#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>

namespace orvo {

// Readers the account records share on top of foundation/json.h.

// A required ISO-8601 text as the backend writes it ("2024-03-05T10:00:00", with or without
// fraction, "Z" or an offset, or a space in place of the "T"; without a zone the time is local).
// Missing, not a text or not a date fails naming the key.
QDateTime requireDateTime(const Json& j, const char* key);
// The writer's form: milliseconds always, "Z" or the offset when the time carries one.
QString isoDateTimeText(const QDateTime& t);

// A required JSON number of any kind, its fraction dropped (3.9 gives 3).
qint64 requireTruncatedInt(const Json& j, const char* key);

} // namespace orvo
