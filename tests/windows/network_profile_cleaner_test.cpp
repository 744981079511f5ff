#include "os/windows/network_profile_cleaner.h"
#include "os/windows/text_conversion.h"
#include "os/windows/texts.h"

#include "test_registry_tree.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace orvo::win {
namespace {

struct ProfileSeed {
    const wchar_t* guid;
    const wchar_t* description; // nullptr: no such value
    const wchar_t* name;        // nullptr: no such value
    bool removed;
};

class NetworkProfileCleanerTest : public ::testing::Test {
protected:
    test::TestRegistryTree tree{L"profiles"};
    std::vector<std::string> lines;

    NetworkProfileCleaner cleaner(const std::wstring& sub = L"Profiles") {
        return NetworkProfileCleaner(RegistryRoot::CurrentUser, tree.path(sub),
                                     [this](const std::string& line) { lines.push_back(line); });
    }

    void seed(const ProfileSeed& profile) {
        const std::wstring key = std::wstring(L"Profiles\\") + profile.guid;
        tree.create(key);
        if (profile.description) {
            tree.create(key, L"Description", profile.description);
        }
        if (profile.name) {
            tree.create(key, L"ProfileName", profile.name);
        }
    }

    bool logged(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(NetworkProfileCleanerTest, RemovesTheVirtualLanProfilesAndKeepsTheNamesToKeep) {
    const ProfileSeed profiles[] = {
        {L"{A0000000-0000-0000-0000-000000000001}", L"网络", L"网络", false},
        {L"{A0000000-0000-0000-0000-000000000002}", L"网络", L"网络 3", false},
        {L"{A0000000-0000-0000-0000-000000000003}", L"网络", L"网络 5", false},
        {L"{A0000000-0000-0000-0000-000000000004}", L"网络", L"网络 6", true},
        {L"{A0000000-0000-0000-0000-000000000005}", L"网络", L"网络 12", true},
        {L"{A0000000-0000-0000-0000-000000000006}", L"网络 2", L"网络 6", false},
        {L"{A0000000-0000-0000-0000-000000000007}", L"网络", nullptr, true},
        {L"{A0000000-0000-0000-0000-000000000008}", nullptr, L"办公室 Wi-Fi", false},
        {L"{A0000000-0000-0000-0000-000000000009}", L"网络", L"网络1", true},
        {L"{A0000000-0000-0000-0000-000000000010}", L"网络", L"", true},
    };
    for (const auto& profile : profiles) {
        seed(profile);
    }
    // A removed profile goes with everything below it.
    tree.create(L"Profiles\\{A0000000-0000-0000-0000-000000000004}\\Nested", L"x", L"y");

    const auto listed = cleaner().profiles();
    ASSERT_EQ(listed.size(), std::size(profiles));
    EXPECT_EQ(listed[6].name, listed[6].guid) << "a profile without a name is listed under its GUID";
    EXPECT_EQ(listed[9].name, listed[9].guid) << "so is one with an empty name";

    lines.clear();
    EXPECT_TRUE(cleaner().clean());

    for (const auto& profile : profiles) {
        SCOPED_TRACE(wideToUtf8(profile.guid));
        EXPECT_EQ(tree.exists(std::wstring(L"Profiles\\") + profile.guid), !profile.removed);
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), texts::kProfileCleanStart);
    EXPECT_TRUE(logged("\n根据规则筛选出 5 个配置文件需要清理"));
    EXPECT_TRUE(logged("\n=== 不会被清理的网络配置 (5 个) ==="));
    EXPECT_TRUE(logged("✓ ProfileName: 网络 3"));
    EXPECT_TRUE(logged("  GUID: {A0000000-0000-0000-0000-000000000002}"));
    EXPECT_TRUE(logged("正在删除: 网络 6 ({A0000000-0000-0000-0000-000000000004})"));
    EXPECT_TRUE(
        logged("正在删除: {A0000000-0000-0000-0000-000000000007} ({A0000000-0000-0000-0000-000000000007})"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(texts::kProfileDeleted)), 5);
    EXPECT_EQ(lines.back(), "\n清理完成: 成功删除 5/5 个配置文件");
}

TEST_F(NetworkProfileCleanerTest, ReportsWhetherAnythingWasThereAndWhetherItWasCleaned) {
    EXPECT_FALSE(cleaner().clean()) << "no Profiles key";
    EXPECT_TRUE(logged("无法打开网络配置文件注册表项: 2"));
    EXPECT_TRUE(logged(texts::kProfilesNone));

    tree.create(L"Profiles");
    lines.clear();
    EXPECT_FALSE(cleaner().clean()) << "no profiles";
    EXPECT_TRUE(logged(texts::kProfilesNone));

    seed({L"{B0000000-0000-0000-0000-000000000001}", L"网络", L"网络 1", false});
    seed({L"{B0000000-0000-0000-0000-000000000002}", L"家庭", L"家庭网络", false});
    lines.clear();
    EXPECT_TRUE(cleaner().clean()) << "profiles, none to remove";
    EXPECT_TRUE(logged(texts::kProfilesNothingToClean));
    EXPECT_TRUE(tree.exists(L"Profiles\\{B0000000-0000-0000-0000-000000000001}"));
    EXPECT_TRUE(tree.exists(L"Profiles\\{B0000000-0000-0000-0000-000000000002}"));
}

TEST(NetworkProfileCleaner, RuleKeepsExactlyTheSixNamesAndNeedsTheExactDescription) {
    const struct {
        const wchar_t* description;
        const wchar_t* name;
        bool removed;
    } cases[] = {
        {L"网络", L"网络", false},    {L"网络", L"网络 4", false}, {L"网络", L"网络 0", true},
        {L"网络", L"网络 10", true},  {L"网络", L"网络  1", true}, {L"网络", L"Network 7", true},
        {L"网络 ", L"网络 9", false}, {L"", L"网络 9", false},     {L"网络 2", L"网络 9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(wideToUtf8(c.description) + " / " + wideToUtf8(c.name));
        EXPECT_EQ(NetworkProfileCleaner::shouldRemove(c.description, c.name), c.removed);
    }
}

} // namespace
} // namespace orvo::win
