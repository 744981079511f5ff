#include "models/sys/record_readers.h"

#include "foundation/iso_time.h"

namespace orvo {

QDateTime requireDateTime(const Json& j, const char* key) {
    const QString text = requireString(j, key);
    const std::optional<QDateTime> t = tryParseIsoDateTime(text);
    if (!t)
        throw JsonError(key, "is not an ISO-8601 time: \"" + text.left(40).toStdString() + "\"");
    return *t;
}

qint64 requireTruncatedInt(const Json& j, const char* key) {
    if (!j.is_object())
        throw JsonError(key, "the value holding it is not an object");
    const std::optional<qint64> value = readTruncatedInt(j, key);
    if (!value)
        throw JsonError(key, "is missing");
    return *value;
}

} // namespace orvo
