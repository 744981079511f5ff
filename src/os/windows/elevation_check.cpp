#include "os/windows/elevation_check.h"

#include "os/windows/system_library.h"

#include <windows.h>

namespace orvo::win {

struct ElevationCheck::Api {
    SystemLibrary advapi32{"advapi32.dll"};
    SystemLibrary kernel32{"kernel32.dll"};
    ORVO_WIN_BIND(advapi32, OpenProcessToken);
    ORVO_WIN_BIND(advapi32, GetTokenInformation);
    ORVO_WIN_BIND(kernel32, GetCurrentProcess);
    ORVO_WIN_BIND(kernel32, CloseHandle);
};

ElevationCheck::ElevationCheck() : api_(std::make_unique<Api>()) {}

ElevationCheck::~ElevationCheck() = default;

bool ElevationCheck::isElevated() const {
    HANDLE token = nullptr;
    if (!api_->OpenProcessToken(api_->GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return false;
    }
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    const BOOL read = api_->GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size);
    api_->CloseHandle(token);
    return read && elevation.TokenIsElevated != 0;
}

} // namespace orvo::win
