#pragma once

#include "os/windows/registry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvo::win {

// One network Windows remembers: the GUID its subkey is named after and its shown name (the GUID
// itself when the profile has no readable, non-empty "ProfileName").
struct NetworkProfile {
    std::wstring guid;
    std::wstring name;
};

// Removes the network profiles that the virtual LAN adapters of online play leave behind: those whose
// "Description" is "网络" and whose "ProfileName" is none of "网络", "网络 1" … "网络 5".
// Every step is reported as one UTF-8 line to the log sink.
class NetworkProfileCleaner {
public:
    using LogSink = std::function<void(const std::string& line)>;

    static constexpr const wchar_t* kProfilesPath =
        L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkList\\Profiles";
    // Subkeys read at most: indexes 0 to this one.
    static constexpr unsigned long kLastIndex = 1000;

    // The profiles live under root\profilesPath (tests point it at a tree of their own under
    // HKEY_CURRENT_USER). Throws BindingError.
    explicit NetworkProfileCleaner(RegistryRoot root = RegistryRoot::LocalMachine,
                                   std::wstring profilesPath = kProfilesPath, LogSink log = {});
    ~NetworkProfileCleaner();

    // The profiles in enumeration order.
    std::vector<NetworkProfile> profiles() const;
    // The clean-up rule.
    static bool shouldRemove(std::wstring_view description, std::wstring_view name);
    // Deletes every profile the rule selects. False when there are no profiles at all, or when
    // profiles were selected and none could be deleted (deleting under HKEY_LOCAL_MACHINE needs
    // administrator rights); true otherwise. Never throws.
    bool clean() const;

private:
    void log(const std::string& line) const;
    std::wstring profileName(const std::wstring& guid) const;
    std::wstring description(const std::wstring& guid) const;
    std::vector<NetworkProfile> select(const std::vector<NetworkProfile>& all) const;

    std::unique_ptr<Registry> registry_;
    RegistryRoot root_;
    std::wstring path_;
    LogSink log_;
};

} // namespace orvo::win
