#include "utils/badge_text.h"

namespace orvo {

QString badgeText(std::optional<qint64> count) {
    if (!count || *count < 1)
        return {};
    return *count < 100 ? QString::number(*count) : QStringLiteral("99+");
}

} // namespace orvo
