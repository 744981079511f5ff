#pragma once

#include "os/virtual_file_drag.h"

namespace orvo::os {

// The virtual file as Windows' shell reads it from a drag: the file group record and the file's
// bytes, under the MIME names through which Qt's Windows drag offers clipboard formats by name.
class WindowsVirtualFileDrag final : public VirtualFileDrag {
public:
    static constexpr const char* kDescriptorMime =
        "application/x-qt-windows-mime;value=\"FileGroupDescriptorW\"";
    static constexpr const char* kContentsMime = "application/x-qt-windows-mime;value=\"FileContents\"";

    bool isAvailable() const override { return true; }
    void attach(QMimeData& data, const QString& name, const QByteArray& contents) const override;
};

} // namespace orvo::os
