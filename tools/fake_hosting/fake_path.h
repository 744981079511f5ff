#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orvo::dev {

// The one path rule of the hosted servers' file trees, and so the fake's safety line: nothing is
// ever resolved outside a server's root.

// Whether `name` may name one entry of a folder: not empty, not "." or "..", no "/" or NUL, at
// most 255 bytes of UTF-8.
bool isFakeName(const QString& name);

// A path below a server's root: `segments` from the root down ("/" has none); `folder` when the
// path ends with "/" (the root does).
struct FakePath {
    QStringList segments;
    bool folder = false;
};

// The path of `text`: absolute, at most 4096 bytes of UTF-8, and, after the trailing "/" of a
// folder is set aside, every segment a name by isFakeName (so no "..", ".", empty or NUL segment).
// Anything else is refused (none).
std::optional<FakePath> fakePath(const QString& text);

} // namespace orvo::dev
