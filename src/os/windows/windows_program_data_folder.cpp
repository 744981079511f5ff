#include "os/windows/windows_program_data_folder.h"

namespace orvo::win {

WindowsProgramDataFolder::WindowsProgramDataFolder(Bound<KnownFolders> folders)
    : folders_(std::move(folders)) {}

std::wstring WindowsProgramDataFolder::path() const {
    return folders_ ? folders_->programData() : std::wstring();
}

} // namespace orvo::win
