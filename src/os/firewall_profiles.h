#pragma once

// Plain C++ on purpose: built into the Windows suite too, which reads real registry keys under Wine.

#include "os/registry.h"

#include <string>
#include <vector>

namespace orvo::os {

enum class FirewallProfileState {
    On,         // "EnableFirewall" is the integer 1
    Off,        // missing, unreadable, of another type or another value
    CannotOpen, // the profile's key does not open for reading
};

// The Windows firewall's profiles as the registry records them. Reading needs no more than read
// access; nothing here changes the firewall.
class FirewallProfiles {
public:
    static constexpr const wchar_t* kValueName = L"EnableFirewall";
    // The public, standard (private) and domain profiles, below HKEY_LOCAL_MACHINE.
    static const std::vector<std::wstring>& systemProfileKeys();

    // Tests point `hive` and `keys` at keys of their own.
    explicit FirewallProfiles(Registry& registry, RegistryHive hive = RegistryHive::LocalMachine,
                              std::vector<std::wstring> keys = systemProfileKeys());

    // Each profile's state, in the order of the keys.
    std::vector<FirewallProfileState> read() const;
    // Whether to offer switching the firewall off: every profile key opened and some profile is on.
    // A key that cannot be opened means the state is unknown, and the user is not asked.
    static bool worthAsking(const std::vector<FirewallProfileState>& profiles);

private:
    Registry& registry_;
    RegistryHive hive_;
    std::vector<std::wstring> keys_;
};

} // namespace orvo::os
