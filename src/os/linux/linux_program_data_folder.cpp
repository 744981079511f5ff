#include "os/linux/linux_program_data_folder.h"

#include "foundation/owner_only_dir.h"

#include <QDir>
#include <QStandardPaths>

namespace orvo::os {

LinuxProgramDataFolder::LinuxProgramDataFolder(QString dataDir) : m_dataDir(std::move(dataDir)) {}

std::wstring LinuxProgramDataFolder::path() const {
    const QString parent = m_dataDir.isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                               : m_dataDir;
    if (parent.isEmpty())
        return {};
    const QString folder = QDir(QDir(parent).absolutePath()).filePath(QStringLiteral("program-data"));
    if (!makeOwnerOnlyDir(folder))
        return {};
    return folder.toStdWString();
}

} // namespace orvo::os
