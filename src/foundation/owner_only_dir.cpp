#include "foundation/owner_only_dir.h"

#include <QDir>
#include <QFile>

namespace orvo {

bool makeOwnerOnlyDir(const QString& path) {
    QDir dir(path);
    if (!dir.exists() && !QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
}

} // namespace orvo
