#pragma once

#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSet>
#include <QString>

namespace orvo {

// The rubber band of the files page, in the page's coordinates (the views report their entries'
// rectangles in them too).
class SelectionBand {
public:
    // The band between the two corners, cut to `bounds` (the shown file area) unless that is null;
    // a band with no area left is empty.
    static QRect rect(const QPoint& start, const QPoint& end, const QRect& bounds);
    // The paths whose rectangle overlaps the band with a positive area: touching edges do not count.
    static QSet<QString> hits(const QHash<QString, QRect>& items, const QRect& band);
};

} // namespace orvo
