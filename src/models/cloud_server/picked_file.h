#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace orvo {

// A local file handed to the upload queue. `name` is the base name, or for a folder upload the path
// below the chosen folder with "/" separators; it is the file's key in the queue and the list.
struct PickedFile {
    std::optional<QString> path;
    QString name;
    qint64 size = 0;
};

} // namespace orvo
