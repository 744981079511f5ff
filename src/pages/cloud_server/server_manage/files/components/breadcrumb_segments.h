#pragma once

#include <QList>
#include <QString>

namespace orvo {

// One clickable piece of the shown folder's path.
struct BreadcrumbSegment {
    QString label;      // "根目录" for the root, else the folder's name (plain text)
    QString folderPath; // absolute, ending in "/"
    bool isCurrent = false;
    QString relativePath; // "../" per level from the current folder up to this one; empty for it

    bool operator==(const BreadcrumbSegment&) const = default;
};

// The segments of `currentPath`, the root first. A path without its final "/" gives the same
// segments, none of them current.
QList<BreadcrumbSegment> breadcrumbSegments(const QString& currentPath);

} // namespace orvo
