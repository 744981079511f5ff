#pragma once

#include <QString>

namespace orvo {

// Folder arithmetic on a hosted server's absolute paths ("/" is the root; folders end in "/").
class ServerPath {
public:
    // The folder holding `path` (a folder or a file): "/a/b/" and "/a/b.txt" give "/a/", "/a/"
    // gives "/", and the root and a plain name give "/".
    static QString getParentDirectory(const QString& path);
    // `relative` applied to the folder `base`: "." pieces are skipped, ".." climbs one level (never
    // above the root), other pieces descend; the result ends in "/". A `relative` starting with
    // "/" is returned unchanged.
    static QString getAbsolutePath(const QString& base, const QString& relative);
};

} // namespace orvo
