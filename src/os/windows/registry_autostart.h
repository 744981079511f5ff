#pragma once

#include <memory>
#include <string>

namespace orvo::win {

class Registry;

// The autostart entry of the current user: a REG_SZ value whose data is the quoted executable path
// followed by " -min", so Windows starts the client hidden in the tray at sign-in.
class RegistryAutostart {
public:
    static constexpr const wchar_t* kRunKeyPath = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
    static constexpr const wchar_t* kValueName = L"欧沃开黑";

    // Works on HKEY_CURRENT_USER\runKeyPath (tests pass a key of their own). Throws BindingError.
    explicit RegistryAutostart(std::wstring runKeyPath = kRunKeyPath, std::wstring valueName = kValueName);
    ~RegistryAutostart();

    // "\"" + path + "\" -min".
    static std::wstring commandFor(const std::wstring& executablePath);

    // Writes the entry for executablePath, replacing an earlier one. Needs the Run key to exist (it
    // always does for a real user). True when Windows reported success; callers may ignore it.
    bool enable(const std::wstring& executablePath) const;
    // Deletes the entry; true when Windows deleted it (false also when there was none).
    bool disable() const;
    // True when the entry exists, whatever executable it names; false when the key cannot be opened.
    bool isEnabled() const;

private:
    std::unique_ptr<Registry> registry_;
    std::wstring runKeyPath_;
    std::wstring valueName_;
};

} // namespace orvo::win
