#pragma once

#include <QString>

namespace orvo {

// Byte and megabyte sizes in 1024 steps, two decimals at most, trailing zeros cut.
class FileSizeFormatter {
public:
    // "0 B" below 1; else value and unit among B, KB, MB, GB, TB, PB, EB, ZB, YB ("1.5 KB").
    static QString formatBytes(qint64 bytes);
    // "0 MB" below 1; MB below 1024, GB below 1048576, else TB ("1.5 GB").
    static QString formatMB(qint64 megabytes);
    // At most two decimals without trailing zeros ("2.5", "3", "0").
    static QString formatNumber(double value);
    static qint64 mbToBytes(qint64 megabytes) { return megabytes * 1048576; }
};

} // namespace orvo
