#include "os/firewall_profiles.h"
#include "os/windows/windows_registry.h"

#include "test_registry_tree.h"

#include <gtest/gtest.h>

namespace orvo::win {
namespace {

void setDword(const test::TestRegistryTree& tree, const std::wstring& sub, const std::wstring& name,
              DWORD value) {
    tree.setRaw(sub, name, REG_DWORD, &value, sizeof value);
}

TEST(FirewallProfiles, ReadsEachProfilesSwitchReadOnly) {
    using State = os::FirewallProfileState;
    const test::TestRegistryTree tree(L"firewall");
    for (const wchar_t* profile : {L"On", L"Off", L"Missing", L"Text", L"Wide", L"Two"}) {
        tree.create(profile);
    }
    setDword(tree, L"On", L"EnableFirewall", 1);
    setDword(tree, L"Off", L"EnableFirewall", 0);
    tree.create(L"Text", L"EnableFirewall", L"1");
    const unsigned long long wide = 1;
    tree.setRaw(L"Wide", L"EnableFirewall", REG_QWORD, &wide, sizeof wide);
    setDword(tree, L"Two", L"EnableFirewall", 2);

    WindowsRegistry registry;
    const os::FirewallProfiles firewall(registry, RegistryHive::CurrentUser,
                                        {tree.path(L"On"), tree.path(L"Off"), tree.path(L"Missing"),
                                         tree.path(L"Text"), tree.path(L"Wide"), tree.path(L"Two"),
                                         tree.path(L"NoSuchProfile")});
    EXPECT_EQ(firewall.read(), (std::vector<State>{State::On, State::Off, State::Off, State::Off, State::Off,
                                                   State::Off, State::CannotOpen}));

    const os::FirewallProfiles someOn(registry, RegistryHive::CurrentUser,
                                      {tree.path(L"Off"), tree.path(L"On")});
    EXPECT_TRUE(os::FirewallProfiles::worthAsking(someOn.read()));
    EXPECT_TRUE(tree.exists(L"On")) << "nothing was changed";
}

TEST(FirewallProfiles, TheProductReadsTheSystemsProfilesUnderTheLocalMachine) {
    WindowsRegistry registry;
    const auto states = os::FirewallProfiles(registry).read();
    ASSERT_EQ(states.size(), 3u);
    // Wine's prefix may or may not have them; whichever it is, the answer agrees with a plain read.
    const auto& keys = os::FirewallProfiles::systemProfileKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        HKEY key = nullptr;
        const bool opens = RegOpenKeyExW(HKEY_LOCAL_MACHINE, keys[i].c_str(), 0, KEY_READ | KEY_WOW64_64KEY,
                                         &key) == ERROR_SUCCESS;
        DWORD value = 0;
        DWORD size = sizeof value;
        DWORD type = 0;
        const bool on = opens &&
                        RegQueryValueExW(key, L"EnableFirewall", nullptr, &type,
                                         reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS &&
                        type == REG_DWORD && value == 1;
        if (key) {
            RegCloseKey(key);
        }
        EXPECT_EQ(states[i], !opens ? os::FirewallProfileState::CannotOpen
                                    : (on ? os::FirewallProfileState::On : os::FirewallProfileState::Off));
    }
}

TEST(WindowsRegistry, ReadsDwordValuesAndNothingElse) {
    const test::TestRegistryTree tree(L"dword");
    tree.create(L"");
    setDword(tree, L"", L"seven", 7);
    tree.create(L"", L"text", L"7");
    const unsigned short shortData = 7;
    tree.setRaw(L"", L"short", REG_DWORD, &shortData, sizeof shortData);

    WindowsRegistry registry;
    const auto read = [&](const std::wstring& key, const std::wstring& name) {
        return registry.readInteger(RegistryHive::CurrentUser, key, name);
    };
    EXPECT_EQ(read(tree.path(), L"seven").value, 7u);
    EXPECT_EQ(read(tree.path(), L"seven").openError, 0);
    EXPECT_EQ(read(tree.path(), L"text").value, std::nullopt);
    EXPECT_EQ(read(tree.path(), L"short").value, std::nullopt) << "a DWORD of two bytes is unreadable";
    EXPECT_EQ(read(tree.path(), L"missing").value, std::nullopt);
    EXPECT_EQ(read(tree.path(), L"missing").openError, 0);
    EXPECT_EQ(read(tree.path(L"gone"), L"seven").openError, orvo::Registry::errorFileNotFound);

    WindowsRegistry unbound{Bound<win::Registry>(FunctionLookupError("advapi32.dll", "RegOpenKeyExW"))};
    EXPECT_EQ(unbound.readInteger(RegistryHive::CurrentUser, tree.path(), L"seven").openError, 127);
}

} // namespace
} // namespace orvo::win
