#pragma once

#include "os/program_data_folder.h"
#include "os/windows/bound.h"
#include "os/windows/known_folders.h"

namespace orvo::win {

// The program-data folder of the OS layer, as the shell knows it; empty while the shell's function
// cannot be bound.
class WindowsProgramDataFolder final : public os::ProgramDataFolder {
public:
    explicit WindowsProgramDataFolder(Bound<KnownFolders> folders = {});
    std::wstring path() const override;

private:
    Bound<KnownFolders> folders_;
};

} // namespace orvo::win
