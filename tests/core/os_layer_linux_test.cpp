#include "os/elevation.h"
#include "os/firewall_profiles.h"
#include "os/folder_preparer.h"
#include "os/linux/linux_program_data_folder.h"
#include "os/linux/linux_registry.h"
#include "os/os_factory.h"
#include "os/program_data_folder.h"
#include "os/system_folder.h"
#include "support/fake_os.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvo;

namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                                QFileDevice::WriteUser | QFileDevice::ExeUser;

const std::vector<std::wstring> kNodeParts = {L"ZeroTier", L"One"};

class FolderPreparerTest : public ::testing::Test {
protected:
    QTemporaryDir base;
    std::unique_ptr<os::FolderPreparer> preparer = os::createFolderPreparer();
    QString at(const QString& relative) const { return QDir(base.path()).filePath(relative); }
    os::PreparedFolder prepare(const std::vector<std::wstring>& parts = kNodeParts) {
        return preparer->prepare(base.path().toStdWString(), parts);
    }
};

} // namespace

TEST_F(FolderPreparerTest, CreatesMissingFoldersForTheOwnerOnly) {
    const os::PreparedFolder made = prepare();
    ASSERT_TRUE(made.ok()) << made.error;
    EXPECT_EQ(QString::fromStdWString(made.path), at("ZeroTier/One"));
    EXPECT_TRUE(QFileInfo(at("ZeroTier/One")).isDir());
    EXPECT_EQ(QFile::permissions(at("ZeroTier")), kOwnerOnly);
    EXPECT_EQ(QFile::permissions(at("ZeroTier/One")), kOwnerOnly);

    // Prepared again with what the node keeps inside: the same folder.
    QDir().mkpath(at("ZeroTier/One/networks.d"));
    QFile(at("ZeroTier/One/planet")).open(QIODevice::WriteOnly);
    const os::PreparedFolder again = prepare();
    EXPECT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(again.path, made.path);
}

TEST_F(FolderPreparerTest, RefusesLinksOnTheWayAndInside) {
    QTemporaryDir elsewhere;
    QFile(QDir(elsewhere.path()).filePath("precious")).open(QIODevice::WriteOnly);
    const struct {
        const char* what;
        std::function<void()> plant;
        QString refused;
    } cases[] = {
        {"a link for a folder on the way", [&] { QFile::link(elsewhere.path(), at("ZeroTier")); },
         QStringLiteral("数据目录是链接")},
        {"a link for the folder itself",
         [&] {
             QDir().mkpath(at("ZeroTier"));
             QFile::link(elsewhere.path(), at("ZeroTier/One"));
         },
         QStringLiteral("数据目录是链接")},
        {"a dangling link", [&] { QFile::link(at("nowhere"), at("ZeroTier")); },
         QStringLiteral("数据目录是链接")},
        {"a link to a folder inside",
         [&] {
             QDir().mkpath(at("ZeroTier/One"));
             QFile::link(elsewhere.path(), at("ZeroTier/One/networks.d"));
         },
         QStringLiteral("数据目录中含有链接")},
        {"a link to a file deeper inside",
         [&] {
             QDir().mkpath(at("ZeroTier/One/peers.d"));
             QFile::link(QDir(elsewhere.path()).filePath("precious"), at("ZeroTier/One/peers.d/a.peer"));
         },
         QStringLiteral("数据目录中含有链接")},
        {"a file where a folder belongs", [&] { QFile(at("ZeroTier")).open(QIODevice::WriteOnly); },
         QStringLiteral("数据目录的位置被文件占用")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A link is removed itself: QDir::removeRecursively would empty the folder it points to.
        if (QFileInfo(at("ZeroTier")).isSymLink() || QFileInfo(at("ZeroTier")).isFile())
            QFile::remove(at("ZeroTier"));
        else
            QDir(at("ZeroTier")).removeRecursively();
        c.plant();
        const os::PreparedFolder result = prepare();
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.path.empty());
        EXPECT_TRUE(QString::fromStdString(result.error).startsWith(c.refused)) << result.error;
    }
    EXPECT_TRUE(QFileInfo::exists(QDir(elsewhere.path()).filePath("precious")));
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"precious"}))
        << "nothing was made beyond a link";
}

TEST_F(FolderPreparerTest, RefusesNamesThatAreNoPlainFolderAndAMissingBase) {
    for (const std::wstring& bad :
         {std::wstring(L".."), std::wstring(L"."), std::wstring(L""), std::wstring(L"a/b")}) {
        SCOPED_TRACE(QString::fromStdWString(bad).toStdString());
        const os::PreparedFolder result = prepare({L"ZeroTier", bad});
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(QFileInfo::exists(at("ZeroTier"))) << "checked before anything is made";
    }
    const os::PreparedFolder missing = preparer->prepare(at("gone").toStdWString(), kNodeParts);
    EXPECT_TRUE(QString::fromStdString(missing.error).startsWith(QStringLiteral("系统数据目录不存在")));
}

TEST(LinuxOsLayer, ProgramDataLiesInTheDataFolderOwnerOnly) {
    QTemporaryDir data;
    const os::LinuxProgramDataFolder folder(data.path());
    const QString path = QString::fromStdWString(folder.path());
    EXPECT_EQ(path, QDir(data.path()).filePath("program-data"));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(QFile::permissions(path), kOwnerOnly);
}

TEST(LinuxOsLayer, NothingIsElevatedNoSystemProgramsAndTheFirewallIsUnknown) {
    const auto elevation = os::createElevation();
    EXPECT_EQ(elevation->isElevated(), os::ElevationState::NotApplicable);
    EXPECT_FALSE(elevation->relaunchElevated({L"-min"}));
    EXPECT_EQ(os::createSystemFolder()->programPath(L"tasklist"), L"");

    QTemporaryDir config;
    LinuxRegistry registry(config.path());
    const auto profiles = os::FirewallProfiles(registry).read();
    EXPECT_EQ(profiles, std::vector<os::FirewallProfileState>(3, os::FirewallProfileState::CannotOpen));
    EXPECT_FALSE(os::FirewallProfiles::worthAsking(profiles)) << "an unknown state is not asked about";
}

TEST(FirewallProfiles, AsksOnlyWhenEveryProfileOpensAndOneIsOn) {
    using State = os::FirewallProfileState;
    const auto& keys = os::FirewallProfiles::systemProfileKeys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(
        keys[0],
        L"SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\PublicProfile");
    EXPECT_EQ(
        keys[1],
        L"SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\StandardProfile");
    EXPECT_EQ(
        keys[2],
        L"SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters\\FirewallPolicy\\DomainProfile");

    test::FakeRegistry registry;
    const auto machine = RegistryHive::LocalMachine;
    registry.setInteger(machine, keys[0], L"EnableFirewall", 1);
    registry.setInteger(machine, keys[1], L"EnableFirewall", 2);
    registry.setValue(machine, keys[2], L"EnableFirewall", L"1"); // a text, not an integer
    const os::FirewallProfiles firewall(registry);
    EXPECT_EQ(firewall.read(), (std::vector<State>{State::On, State::Off, State::Off}));
    EXPECT_TRUE(os::FirewallProfiles::worthAsking(firewall.read()));

    registry.setInteger(machine, keys[0], L"EnableFirewall", 0);
    EXPECT_FALSE(os::FirewallProfiles::worthAsking(firewall.read())) << "all off";

    registry.setInteger(machine, keys[0], L"EnableFirewall", 1);
    registry.refuseOpen.insert(keys[2]);
    EXPECT_EQ(firewall.read(), (std::vector<State>{State::On, State::Off, State::CannotOpen}));
    EXPECT_FALSE(os::FirewallProfiles::worthAsking(firewall.read())) << "one key does not open";
    EXPECT_FALSE(os::FirewallProfiles::worthAsking({}));
}
