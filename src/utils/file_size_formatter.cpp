#include "utils/file_size_formatter.h"

#include <array>
#include <cmath>

namespace orvo {

namespace {

// Two decimals, then trailing zeros and a trailing "." removed.
QString twoDecimals(double value) {
    QString text = QString::number(value, 'f', 2);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    // -0.004 rounds to "-0.00"; a sign on zero is noise.
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace

QString FileSizeFormatter::formatBytes(qint64 bytes) {
    static constexpr std::array<const char*, 9> units = {"B", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};
    if (bytes < 1)
        return QStringLiteral("0 B");
    // The unit index is the whole number of 1024 steps; counted on integers so that exact
    // powers of 1024 never fall one unit short through rounding of logarithms.
    int index = 0;
    for (qint64 rest = bytes; rest >= 1024 && index < int(units.size()) - 1; rest /= 1024)
        ++index;
    const double value = double(bytes) / std::pow(1024.0, index);
    return twoDecimals(value) + u' ' + QLatin1String(units[index]);
}

QString FileSizeFormatter::formatMB(qint64 megabytes) {
    if (megabytes < 1)
        return QStringLiteral("0 MB");
    if (megabytes >= 1048576)
        return twoDecimals(double(megabytes) / 1048576.0) + QStringLiteral(" TB");
    if (megabytes < 1024)
        return twoDecimals(double(megabytes)) + QStringLiteral(" MB");
    return twoDecimals(double(megabytes) / 1024.0) + QStringLiteral(" GB");
}

QString FileSizeFormatter::formatNumber(double value) {
    return twoDecimals(value);
}

} // namespace orvo
