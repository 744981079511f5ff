#include "utils/preset_color.h"

namespace orvo {

std::optional<QColor> readPresetColor(const QString& text) {
    QString digits = text;
    digits.remove(u'#');
    const qsizetype length = digits.size();
    if (length == 0 || length == 7 || length > 8)
        return std::nullopt;
    quint32 value = 0;
    for (const QChar c : std::as_const(digits)) {
        const char16_t u = c.unicode();
        int digit = -1;
        if (u >= u'0' && u <= u'9')
            digit = u - u'0';
        else if (u >= u'a' && u <= u'f')
            digit = u - u'a' + 10;
        else if (u >= u'A' && u <= u'F')
            digit = u - u'A' + 10;
        if (digit < 0)
            return std::nullopt;
        value = (value << 4) | quint32(digit);
    }
    if (length <= 6)
        value |= 0xFF000000u;
    return QColor::fromRgba(value);
}

} // namespace orvo
