#include "pages/cloud_server/server_manage/files/selection_band.h"

#include <algorithm>

namespace orvo {

QRect SelectionBand::rect(const QPoint& start, const QPoint& end, const QRect& bounds) {
    int left = std::min(start.x(), end.x());
    int right = std::max(start.x(), end.x());
    int top = std::min(start.y(), end.y());
    int bottom = std::max(start.y(), end.y());
    if (!bounds.isNull()) {
        left = std::max(left, bounds.x());
        top = std::max(top, bounds.y());
        right = std::min(right, bounds.x() + bounds.width());
        bottom = std::min(bottom, bounds.y() + bounds.height());
    }
    if (right <= left || bottom <= top)
        return {};
    return QRect(QPoint(left, top), QSize(right - left, bottom - top));
}

QSet<QString> SelectionBand::hits(const QHash<QString, QRect>& items, const QRect& band) {
    QSet<QString> paths;
    if (band.isEmpty())
        return paths;
    const int bandRight = band.x() + band.width();
    const int bandBottom = band.y() + band.height();
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        const QRect& item = it.value();
        if (bandRight > item.x() && band.x() < item.x() + item.width() && bandBottom > item.y() &&
            band.y() < item.y() + item.height())
            paths.insert(it.key());
    }
    return paths;
}

} // namespace orvo
