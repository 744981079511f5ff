#pragma once

#include "os/registry.h"

#include <QString>

namespace orvo {

// The registry on Linux. Values of the current user's Run key are XDG autostart entries: one
// ".desktop" file per value in "$XDG_CONFIG_HOME/autostart" whose Exec line is the value's
// command. Windows network profiles do not exist here: that key is present and empty. Every
// other key is missing (the firewall's profile keys too, so their state counts as unknown).
class LinuxRegistry final : public Registry {
public:
    // `configHome` replaces $XDG_CONFIG_HOME (tests); empty: $XDG_CONFIG_HOME, else ~/.config.
    explicit LinuxRegistry(QString configHome = {});

    QString autostartFolder() const;
    // The entry file of a Run value; the file name is derived from the value name (hex of its
    // UTF-8 bytes), so any name maps to a safe, distinct file.
    QString autostartFile(const std::wstring& valueName) const;

    std::optional<std::wstring> readString(RegistryHive hive, const std::wstring& key,
                                           const std::wstring& value, std::size_t maxBytes) override;
    RegistryStatus writeString(RegistryHive hive, const std::wstring& key, const std::wstring& value,
                               const std::wstring& data) override;
    RegistryStatus deleteValue(RegistryHive hive, const std::wstring& key,
                               const std::wstring& value) override;
    RegistrySubkeys listSubkeys(RegistryHive hive, const std::wstring& key, std::size_t maxCount) override;
    // No key holds integers here: every key answers that it cannot be opened.
    RegistryInteger readInteger(RegistryHive hive, const std::wstring& key,
                                const std::wstring& value) override;
    bool canRead(RegistryHive hive, const std::wstring& key) override;
    RegistryStatus deleteTree(RegistryHive hive, const std::wstring& key) override;

private:
    QString m_configHome;
};

} // namespace orvo
