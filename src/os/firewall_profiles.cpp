#include "os/firewall_profiles.h"

#include <algorithm>

namespace orvo::os {

const std::vector<std::wstring>& FirewallProfiles::systemProfileKeys() {
    static const std::vector<std::wstring> keys = {
        L"SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\PublicProfile",
        L"SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\StandardProfile",
        L"SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\DomainProfile",
    };
    return keys;
}

FirewallProfiles::FirewallProfiles(Registry& registry, RegistryHive hive, std::vector<std::wstring> keys)
    : registry_(registry), hive_(hive), keys_(std::move(keys)) {}

std::vector<FirewallProfileState> FirewallProfiles::read() const {
    std::vector<FirewallProfileState> states;
    for (const std::wstring& key : keys_) {
        const RegistryInteger read = registry_.readInteger(hive_, key, kValueName);
        if (read.openError != 0) {
            states.push_back(FirewallProfileState::CannotOpen);
        } else {
            states.push_back(read.value == 1u ? FirewallProfileState::On : FirewallProfileState::Off);
        }
    }
    return states;
}

bool FirewallProfiles::worthAsking(const std::vector<FirewallProfileState>& profiles) {
    const auto has = [&](FirewallProfileState state) {
        return std::find(profiles.begin(), profiles.end(), state) != profiles.end();
    };
    return !has(FirewallProfileState::CannotOpen) && has(FirewallProfileState::On);
}

} // namespace orvo::os
