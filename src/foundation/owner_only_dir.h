#pragma once

#include <QString>

namespace orvo {

// Creates the folder (and its parents) readable only by the owner (0700 on Linux); true when it exists.
bool makeOwnerOnlyDir(const QString& path);

} // namespace orvo
