#pragma once

#include "os/system_folder.h"

namespace orvo::os {

// Linux has no folder of Windows' system programs; the commands that need them are not available,
// and the few Linux programs the client runs are named by their full path.
class NoSystemFolder final : public SystemFolder {
public:
    std::wstring programPath(const std::wstring&) const override { return {}; }
};

} // namespace orvo::os
