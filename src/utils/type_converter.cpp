#include "utils/type_converter.h"

#include <cmath>
#include <limits>

namespace orvo {

qint64 TypeConverter::parseInt(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        return u > std::uint64_t(std::numeric_limits<qint64>::max()) ? 0 : qint64(u);
    }
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!std::isfinite(d) || std::abs(d) >= 9.2e18)
            return 0;
        return qint64(std::trunc(d));
    }
    if (value.is_string()) {
        bool ok = false;
        const qint64 n = toQString(value).trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

QString TypeConverter::parseString(const Json& value) {
    if (value.is_null())
        return {};
    if (value.is_string())
        return toQString(value);
    return dumpJsonText(value);
}

} // namespace orvo
