#include "os/windows/registry_autostart.h"

#include "os/windows/registry.h"

#include <windows.h>

namespace orvo::win {

RegistryAutostart::RegistryAutostart(std::wstring runKeyPath, std::wstring valueName)
    : registry_(std::make_unique<Registry>()), runKeyPath_(std::move(runKeyPath)),
      valueName_(std::move(valueName)) {}

RegistryAutostart::~RegistryAutostart() = default;

std::wstring RegistryAutostart::commandFor(const std::wstring& executablePath) {
    return L"\"" + executablePath + L"\" -min";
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
