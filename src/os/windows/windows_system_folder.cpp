#include "os/windows/windows_system_folder.h"

#include "os/windows/system_paths.h"

namespace orvo::win {

std::wstring WindowsSystemFolder::programPath(const std::wstring& name) const {
    return systemProgramPath(name);
}

} // namespace orvo::win
