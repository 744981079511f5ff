#include "os/linux/linux_registry.h"
#include "services/platform/desktop/platform_service_desktop.h"
#include "services/platform/texts.h"
#include "support/diag_capture.h"
#include "support/fake_os.h"
#include "support/test_context.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

const std::wstring autostartName = L"欧沃开黑";

class AutostartTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry = &ctx.context().provide<Registry>(std::make_unique<test::FakeRegistry>());
        platform.setExecutablePath("/opt/orvo dir/orvo");
    }
    std::optional<std::wstring> runValue() const {
        return registry->value(RegistryHive::CurrentUser, registryRunKey, autostartName);
    }

    test::TestContext ctx;
    test::FakeRegistry* registry = nullptr;
    DesktopPlatformService platform{ctx.context()};
};

// Profiles under the local machine's Profiles key, created in this (enumeration) order.
struct Profile {
    std::wstring guid;
    std::optional<std::wstring> name;
    std::optional<std::wstring> description;
};

void addProfiles(test::FakeRegistry& reg, const std::vector<Profile>& profiles) {
    reg.addKey(RegistryHive::LocalMachine, registryNetworkProfilesKey);
    for (const Profile& p : profiles) {
        const std::wstring key = std::wstring(registryNetworkProfilesKey) + L"\\" + p.guid;
        reg.addKey(RegistryHive::LocalMachine, key);
        if (p.name)
            reg.setValue(RegistryHive::LocalMachine, key, L"ProfileName", *p.name);
        if (p.description)
            reg.setValue(RegistryHive::LocalMachine, key, L"Description", *p.description);
    }
}

bool profileExists(const test::FakeRegistry& reg, const std::wstring& guid) {
    return reg.hasKey(RegistryHive::LocalMachine, std::wstring(registryNetworkProfilesKey) + L"\\" + guid);
}

} // namespace

TEST_F(AutostartTest, WritesTheQuotedExecutableWithMinAndDeletesIt) {
    EXPECT_FALSE(platform.isAutoLaunchEnabled());
    platform.setAutoLaunch(true);
    EXPECT_EQ(runValue(), std::optional<std::wstring>(L"\"/opt/orvo dir/orvo\" -min"));
    platform.setAutoLaunch(true); // a second call writes the same data again
    EXPECT_EQ(runValue(), std::optional<std::wstring>(L"\"/opt/orvo dir/orvo\" -min"));
    EXPECT_TRUE(platform.isAutoLaunchEnabled());
    platform.setAutoLaunch(false);
    EXPECT_FALSE(runValue());
    EXPECT_FALSE(platform.isAutoLaunchEnabled());
    platform.setAutoLaunch(false); // nothing to delete: nothing visible happens
}

TEST_F(AutostartTest, AnyReadableValueCountsAndFailuresAreSilent) {
    registry->setValue(RegistryHive::CurrentUser, registryRunKey, autostartName,
                       L"\"C:\\Other\\orvo.exe\" -min");
    EXPECT_TRUE(platform.isAutoLaunchEnabled());
    // Data beyond the 1024-byte read buffer does not count.
    registry->setValue(RegistryHive::CurrentUser, registryRunKey, autostartName, std::wstring(600, L'x'));
    EXPECT_FALSE(platform.isAutoLaunchEnabled());
    registry->refuseOpen.insert(registryRunKey);
    EXPECT_FALSE(platform.isAutoLaunchEnabled());
    registry->refuseWrites = true;
    platform.setAutoLaunch(true);
    platform.setAutoLaunch(false);

    test::TestContext bare; // no registry at all
    DesktopPlatformService without(bare.context());
    without.setAutoLaunch(true);
    EXPECT_FALSE(without.isAutoLaunchEnabled());
}

TEST(LinuxRegistry, RunValueBecomesAnXdgAutostartEntry) {
    QTemporaryDir config;
    test::TestContext ctx;
    auto& reg = ctx.context().provide<Registry>(std::make_unique<LinuxRegistry>(config.path()));
    DesktopPlatformService platform(ctx.context());
    platform.setExecutablePath("/opt/orvo dir/orvo");
    platform.setAutoLaunch(true);

    QFile entry(reg.autostartFile(autostartName));
    ASSERT_TRUE(entry.fileName().startsWith(config.path() + "/autostart/"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nName=欧沃开黑\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/orvo dir/orvo\" -min\n"));
    entry.close();
    EXPECT_TRUE(platform.isAutoLaunchEnabled());
    EXPECT_EQ(reg.readString(RegistryHive::CurrentUser, registryRunKey, autostartName, 1024),
              std::optional<std::wstring>(L"\"/opt/orvo dir/orvo\" -min"));

    platform.setAutoLaunch(false);
    EXPECT_FALSE(QFile::exists(entry.fileName()));
    EXPECT_FALSE(platform.isAutoLaunchEnabled());
}

TEST(LinuxRegistry, ExecLinesSurviveAwkwardPaths) {
    QTemporaryDir config;
    LinuxRegistry reg(config.path());
    for (const std::wstring& path : {std::wstring(L"/tmp/a \"b\" $c\\d%e`f"),
                                     std::wstring(L"/home/玩家/欧沃/orvo"), std::wstring(L" /lead/space")}) {
        const std::wstring command = L"\"" + path + L"\" -min";
        SCOPED_TRACE(QString::fromStdWString(path).toStdString());
        ASSERT_TRUE(reg.writeString(RegistryHive::CurrentUser, registryRunKey, L"x", command).ok());
        EXPECT_EQ(reg.readString(RegistryHive::CurrentUser, registryRunKey, L"x", 1024),
                  std::optional<std::wstring>(command));
    }
    QFile entry(reg.autostartFile(L"x"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(entry.readAll()).contains("Exec=\" /lead/space\" -min"));

    // Other keys do not exist here, and a command without its closing quote is refused.
    EXPECT_FALSE(reg.writeString(RegistryHive::LocalMachine, L"SOFTWARE\\x", L"v", L"d").ok());
    EXPECT_FALSE(reg.writeString(RegistryHive::CurrentUser, registryRunKey, L"y", L"\"/open -min").ok());
    EXPECT_EQ(reg.listSubkeys(RegistryHive::CurrentUser, L"Software\\Nothing", 10).openError,
              Registry::errorFileNotFound);
}

TEST(LinuxRegistry, NetworkProfileCleanUpHasNothingToClean) {
    QTemporaryDir config;
    test::TestContext ctx;
    ctx.context().provide<Registry>(std::make_unique<LinuxRegistry>(config.path()));
    DesktopPlatformService platform(ctx.context());
    test::DiagCapture diag;
    EXPECT_FALSE(platform.cleanNetworkProfiles());
    EXPECT_EQ(diag.lines(), (QStringList{"=== 开始网络配置文件清理 ===", "注册表中未找到网络配置文件"}));
}

TEST(NetworkProfiles, RemovesOnlyWhatTheVirtualLanLeftBehind) {
    test::TestContext ctx;
    auto& reg = ctx.context().provide<Registry>(std::make_unique<test::FakeRegistry>());
    addProfiles(reg, {{L"{A}", L"网络 6", L"网络"},
                      {L"{B}", L"网络 12", L"网络"},
                      {L"{C}", L"网络", L"网络"},
                      {L"{D}", L"网络 3", L"网络"},
                      {L"{E}", L"网络 5", L"网络"},
                      {L"{F}", L"网络 6", L"网络 2"},
                      {L"{G}", std::nullopt, L"网络"},
                      {L"{H}", L"家里的WiFi", std::nullopt}});
    DesktopPlatformService platform(ctx.context());
    test::DiagCapture diag;
    EXPECT_TRUE(platform.cleanNetworkProfiles());
    for (const wchar_t* gone : {L"{A}", L"{B}", L"{G}"})
        EXPECT_FALSE(profileExists(reg, gone)) << QString::fromWCharArray(gone).toStdString();
    for (const wchar_t* kept : {L"{C}", L"{D}", L"{E}", L"{F}", L"{H}"})
        EXPECT_TRUE(profileExists(reg, kept)) << QString::fromWCharArray(kept).toStdString();
    EXPECT_TRUE(diag.contains("根据规则筛选出 3 个配置文件需要清理"));
    EXPECT_TRUE(diag.contains("=== 不会被清理的网络配置 (5 个) ==="));
    EXPECT_TRUE(diag.contains("✓ ProfileName: 家里的WiFi"));
    EXPECT_TRUE(diag.contains("正在删除: {G} ({G})")); // no name: the GUID stands in
    EXPECT_TRUE(diag.contains("清理完成: 成功删除 3/3 个配置文件"));
}

TEST(NetworkProfiles, ResultTellsWhetherAnythingWasRemoved) {
    struct Case {
        const char* what;
        std::vector<Profile> profiles;
        std::set<std::wstring> refuseDelete;
        bool result;
        const char* line;
    };
    const std::wstring root = registryNetworkProfilesKey;
    const std::vector<Case> cases = {
        {"no profiles", {}, {}, false, "注册表中未找到网络配置文件"},
        {"none selected", {{L"{A}", L"网络", L"网络"}}, {}, true, "没有需要清理的网络配置文件"},
        {"all deletions refused",
         {{L"{A}", L"网络 7", L"网络"}, {L"{B}", L"网络 8", L"网络"}},
         {root + L"\\{A}", root + L"\\{B}"},
         false,
         "清理完成: 成功删除 0/2 个配置文件"},
        {"one of three deleted",
         {{L"{A}", L"网络 7", L"网络"}, {L"{B}", L"网络 8", L"网络"}, {L"{C}", L"网络 9", L"网络"}},
         {root + L"\\{A}", root + L"\\{C}"},
         true,
         "清理完成: 成功删除 1/3 个配置文件"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestContext ctx;
        auto& reg = ctx.context().provide<Registry>(std::make_unique<test::FakeRegistry>());
        addProfiles(reg, c.profiles);
        reg.refuseDelete = c.refuseDelete;
        DesktopPlatformService platform(ctx.context());
        test::DiagCapture diag;
        EXPECT_EQ(platform.cleanNetworkProfiles(), c.result);
        EXPECT_TRUE(diag.contains(QString::fromUtf8(c.line))) << diag.lines().join('\n').toStdString();
        if (!c.refuseDelete.empty()) {
            EXPECT_TRUE(diag.contains("  ✗ 删除失败"));
        }
    }
}

TEST(NetworkProfiles, AnUnreadableKeyIsReportedWithItsCode) {
    test::TestContext ctx;
    auto& reg = ctx.context().provide<Registry>(std::make_unique<test::FakeRegistry>());
    addProfiles(reg, {{L"{A}", L"网络 7", L"网络"}});
    reg.refuseOpen.insert(registryNetworkProfilesKey);
    DesktopPlatformService platform(ctx.context());
    test::DiagCapture diag;
    EXPECT_FALSE(platform.cleanNetworkProfiles());
    EXPECT_TRUE(diag.contains("无法打开网络配置文件注册表项: 5"));
    EXPECT_TRUE(profileExists(reg, L"{A}"));
}
