#pragma once

#include "foundation/json.h"

#include <QDateTime>
#include <QString>

namespace orvo {

// Readers the account records share on top of foundation/json.h.

// A required ISO-8601 text, read by tryParseIsoDateTime (foundation/iso_time.h); missing, not
// a text or not a date fails naming the key.
QDateTime requireDateTime(const Json& j, const char* key);
// A required JSON number of any kind, its fraction dropped (3.9 gives 3).
qint64 requireTruncatedInt(const Json& j, const char* key);

} // namespace orvo
