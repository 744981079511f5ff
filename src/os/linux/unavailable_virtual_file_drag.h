#pragma once

#include "os/virtual_file_drag.h"

namespace orvo::os {

// Linux desktops have no common format for a file that exists only in a drag; other programs get
// the drag's plain-text names.
class UnavailableVirtualFileDrag final : public VirtualFileDrag {
public:
    bool isAvailable() const override { return false; }
    void attach(QMimeData&, const QString&, const QByteArray&) const override {}
};

} // namespace orvo::os
