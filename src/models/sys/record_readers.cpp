#include "models/sys/record_readers.h"

#include "foundation/iso_time.h"

#include <cmath>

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
    const auto it = j.find(key);
    if (it == j.end() || it->is_null())
        throw JsonError(key, "is missing");
    if (it->is_number_integer())
        return requireInt(j, key);
    if (!it->is_number())
        throw JsonError(key, std::string("should be a number but is ") + it->type_name());
    const double d = it->get<double>();
    if (!std::isfinite(d) || std::abs(d) >= 9.2e18)
        throw JsonError(key, "is out of range");
    return static_cast<qint64>(std::trunc(d));
}

} // namespace orvo
