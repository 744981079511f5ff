#pragma once

#include "os/system_folder.h"

namespace orvo::win {

// The system folder of the OS layer: the one Windows reports (systemProgramPath).
class WindowsSystemFolder final : public os::SystemFolder {
public:
    std::wstring programPath(const std::wstring& name) const override;
};

} // namespace orvo::win
