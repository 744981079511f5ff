#include "os/windows/registry_autostart.h"

#include "os/windows/registry.h"

#include <vector>
#include <windows.h>

namespace orvo::win {

RegistryAutostart::RegistryAutostart(std::wstring runKeyPath, std::wstring valueName)
    : registry_(std::make_unique<Registry>()), runKeyPath_(std::move(runKeyPath)),
      valueName_(std::move(valueName)) {}

RegistryAutostart::~RegistryAutostart() = default;

std::wstring RegistryAutostart::commandFor(const std::wstring& executablePath) {
    return L"\"" + executablePath + L"\" -min";
}

std::wstring RegistryAutostart::currentExecutablePath() {
    // GetModuleFileNameW truncates silently; grow until the whole path fits.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            return std::wstring(buffer.data(), length);
        }
        if (buffer.size() >= 32768) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

bool RegistryAutostart::enable(const std::wstring& executablePath) const {
    const auto key = registry_->open(RegistryRoot::CurrentUser, runKeyPath_, Registry::kQuerySetAccess);
    return key && key->writeString(valueName_, commandFor(executablePath)) == ERROR_SUCCESS;
}

bool RegistryAutostart::disable() const {
    const auto key = registry_->open(RegistryRoot::CurrentUser, runKeyPath_, Registry::kQuerySetAccess);
    return key && key->deleteValue(valueName_) == ERROR_SUCCESS;
}

bool RegistryAutostart::isEnabled() const {
    const auto key = registry_->open(RegistryRoot::CurrentUser, runKeyPath_, Registry::kReadAccess);
    return key && key->hasValue(valueName_);
}

} // namespace orvo::win
