#pragma once

#include <QByteArray>
#include <QString>

class QMimeData;

namespace orvo::os {

// A virtual file offered to other programs with a drag: dropped on a folder of the desktop's file
// manager, it becomes a file of `name` holding `contents`, though no such file exists on disk.
// Systems without such a facility offer nothing more than the drag's plain text.
class VirtualFileDrag {
public:
    virtual ~VirtualFileDrag() = default;
    virtual bool isAvailable() const = 0;
    // Adds the file to `data`, next to what it holds already.
    virtual void attach(QMimeData& data, const QString& name, const QByteArray& contents) const = 0;
};

} // namespace orvo::os
