#pragma once

#include <QString>
#include <optional>

namespace orvo {

// A name from outside reduced to a plain file name that every file system takes: the last path
// part only (either separator), no control characters and none of <>:"|?*, no leading dots,
// no trailing dots or blanks, and "_" before a device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9,
// whatever the extension). With `maxLength` the result has at most that many UTF-16 units and
// never ends inside a surrogate pair. When nothing is left the result is `fallback`.
QString safeFileName(const QString& suggested, std::optional<qsizetype> maxLength = std::nullopt,
                     const QString& fallback = QStringLiteral("download"));

} // namespace orvo
