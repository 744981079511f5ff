#pragma once

#include "os/program_data_folder.h"

#include <QString>

namespace orvo::os {

// "program-data" in the data folder (ORVO_DATA_DIR), else in the user's own data location: the
// client is not elevated here, so the folder is the user's, created owner-only when asked for.
class LinuxProgramDataFolder final : public ProgramDataFolder {
public:
    // `dataDir` is ORVO_DATA_DIR; empty for the per-user location.
    explicit LinuxProgramDataFolder(QString dataDir);
    std::wstring path() const override;

private:
    QString m_dataDir;
};

} // namespace orvo::os
