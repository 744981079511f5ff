// The launch settings page and its startup variables card: every change sent at once, the store's
// record changed only after a success, the card pairs by the window's width.
#include "cloud_server/server_store_fixture.h"
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_launch_settings_page.h"
#include "pages/cloud_server/server_manage/launch_settings/docker_image_name.h"
#include "pages/cloud_server/server_manage/launch_settings/launch_args_card.h"
#include "support/diag_capture.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_switch.h"
#include "widgets/form/app_text_field.h"
#include "widgets/form/dropdown_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kRename = QStringLiteral("/servers/renameServer");
const QString kAutoRenew = QStringLiteral("/servers/updateAutoRenew");
const QString kImage = QStringLiteral("/servers/updateDockerImage");
const QString kReinstall = QStringLiteral("/servers/reinstall/s1");
const QString kStartup = QStringLiteral("/servers/getStartup/s1");
const QString kSaveStartup = QStringLiteral("/servers/updateStartup");
const QList<QPair<QString, QString>> kImages{{"Java 21", "ghcr.io/yolks:java_21"},
                                             {"Java 17", "ghcr.io/yolks:java_17"},
                                             {"Java 8", "ghcr.io/yolks:java_8"}};

Json launchServer(bool withImages = true) {
    Json j = serverJson({"s1"});
    j["startup"] = "java -Xmx{{SERVER_MEMORY}}M -jar server.jar";
    j["image"] = "ghcr.io/yolks:java_17";
    j["autoRenew"] = 1;
    Json egg = Json{{"id", 5}, {"name", "Paper"}};
    if (withImages)
        egg["dockerImages"] =
            R"({"Java 21":"ghcr.io/yolks:java_21","Java 17":"ghcr.io/yolks:java_17","Java 8":"ghcr.io/yolks:java_8"})";
    j["egg"] = egg;
    return j;
}

Json variables() {
    return Json::array({
        Json{{"name", "Jar"},
             {"env_variable", "JAR"},
             {"server_value", "server.jar"},
             {"is_editable", true},
             {"rules", "required|string"}},
        Json{{"name", "版本"},
             {"env_variable", "VERSION"},
             {"server_value", "latest"},
             {"is_editable", true},
             {"rules", "required|in:latest,1.20.4"}},
        Json{{"name", "端口"},
             {"env_variable", "PORT"},
             {"server_value", "25565"},
             {"is_editable", false},
             {"rules", "required|integer"}},
    });
}

class LaunchSettingsPageTest : public ServerStoreFixture {
protected:
    LaunchSettingsPageTest() {
        backend.setAnswer(kStartup, FakeAnswer::ok(variables()));
        for (const QString& path : {kRename, kAutoRenew, kImage, kReinstall, kSaveStartup})
            backend.setAnswer(path, FakeAnswer::okWithoutBody());
    }

    ServerLaunchSettingsPage& showPage(bool withImages = true) {
        records = setServers(Json::array({launchServer(withImages)}));
        page = new ServerLaunchSettingsPage(QStringLiteral("s1"), window.get());
        window->layout()->addWidget(page);
        window->show();
        settle();
        EXPECT_TRUE(waitUntil([&] { return !page->argsCard()->isLoading(); }));
        held = backend.heldCount();
        return *page;
    }

    // Until `n` requests reached `path` and the page (or card) is idle again; the store's daemon
    // addresses stay held back throughout.
    void waitFor(const QString& path, int n) {
        ASSERT_TRUE(waitUntil([&] {
            return backend.count(path) == n && backend.heldCount() == held && !page->isRenaming() &&
                   !page->isChangingImage() && !page->isChangingAutoRenew() && !page->isReinstalling();
        }));
        settle();
    }

    // Focuses `line`, replaces its text, and leaves it by Enter or by focusing elsewhere.
    void edit(QLineEdit* line, const QString& text, bool byEnter) {
        line->setFocus();
        QCoreApplication::processEvents();
        line->selectAll();
        if (text.isEmpty())
            QTest::keyClick(line, Qt::Key_Backspace);
        else
            line->insert(text);
        if (byEnter)
            QTest::keyClick(line, Qt::Key_Return);
        else
            window->setFocus();
        QCoreApplication::processEvents();
    }

    QList<std::shared_ptr<CloudServer>> records;
    ServerLaunchSettingsPage* page = nullptr;
    int held = 0;
};

} // namespace

TEST(DockerImageDisplayName, ExactThenSubstringThenFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"ghcr.io/yolks:java_8", "Java 8"},
        {"ghcr.io/yolks:java_17@sha256:ab", "Java 17"}, // holds an entry's image
        {"yolks:java_21", "Java 21"},                   // is held in an entry's image
        {"other/image:1", "Java 21"},
    };
    for (const auto& [current, label] : cases)
        EXPECT_EQ(dockerImageDisplayName(kImages, current), label) << current;
    EXPECT_EQ(dockerImageDisplayName({}, "img:1"), "img:1");
}

TEST_F(LaunchSettingsPageTest, ShowsTheRecordAndTheRuntimeWithoutImages) {
    showPage();
    EXPECT_EQ(page->nameField()->text(), "服务器 s1");
    EXPECT_EQ(page->commandBox()->toPlainText(), "java -Xmx{{SERVER_MEMORY}}M -jar server.jar");
    EXPECT_TRUE(page->commandBox()->isReadOnly());
    EXPECT_LE(page->commandBox()->maximumHeight(), 120);
    EXPECT_EQ(page->imageDropdown()->value(), "Java 17");
    EXPECT_TRUE(page->autoRenewSwitch()->isChecked());

    // A current image matching nothing shows the first label; picking it sends nothing.
    records[0]->image = "other:1";
    delete page;
    page = new ServerLaunchSettingsPage(QStringLiteral("s1"), window.get());
    window->layout()->addWidget(page);
    settle();
    EXPECT_EQ(page->imageDropdown()->value(), "Java 21");
    page->imageDropdown()->choose("Java 21");
    settle();
    EXPECT_EQ(backend.count(kImage), 0);
    page->imageDropdown()->choose("Java 8");
    waitFor(kImage, 1);
    EXPECT_EQ(backend.last().json().at("dockerImage"), "ghcr.io/yolks:java_8");
    EXPECT_EQ(records[0]->image, "ghcr.io/yolks:java_8");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"运行环境已更新为 Java 8"});

    delete page;
    showPage(false);
    EXPECT_TRUE(page->currentImageLabel()->isVisibleTo(page));
    EXPECT_EQ(page->currentImageLabel()->text(), "当前环境: ghcr.io/yolks:java_17");
    EXPECT_FALSE(page->imageDropdown()->isVisibleTo(page));
}

TEST_F(LaunchSettingsPageTest, RenameByEnterOnceAndNeverAnEmptyName) {
    showPage();
    QLineEdit* line = page->nameField()->lineEdit();
    edit(line, "服务器 s1", true); // unchanged, still sent
    waitFor(kRename, 1);
    EXPECT_EQ(backend.last().json(), (Json{{"serverId", "s1"}, {"name", "服务器 s1"}}));
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"服务器名称已更新"});

    edit(line, "新名字", true);
    waitFor(kRename, 2);
    window->setFocus(); // the loss of focus after Enter sends nothing more
    settle();
    EXPECT_EQ(backend.count(kRename), 2);
    EXPECT_EQ(records[0]->name, "新名字");

    edit(line, "", false);
    settle();
    EXPECT_EQ(backend.count(kRename), 2);
    EXPECT_EQ(page->nameField()->text(), "");
}

TEST_F(LaunchSettingsPageTest, AutoRenewIsAnIntegerAndAFailureWritesNothing) {
    showPage();
    emit page->autoRenewSwitch()->changed(false);
    waitFor(kAutoRenew, 1);
    EXPECT_EQ(backend.last().json(), (Json{{"serverId", "s1"}, {"autoRenew", 0}}));
    EXPECT_EQ(records[0]->autoRenew, 0);
    EXPECT_FALSE(page->autoRenewSwitch()->isChecked());
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"自动续费状态已关闭"});

    backend.enqueue(kAutoRenew, FakeAnswer::envelope(500, "失败"));
    emit page->autoRenewSwitch()->changed(true);
    waitFor(kAutoRenew, 2);
    EXPECT_EQ(backend.last().json().at("autoRenew"), 1);
    EXPECT_EQ(records[0]->autoRenew, 0);
    EXPECT_FALSE(page->autoRenewSwitch()->isChecked());
}

TEST_F(LaunchSettingsPageTest, CardsPairByTheWindowsWidth) {
    showPage();
    for (const auto& [width, side] : {std::pair{1200, false}, std::pair{1201, true}, std::pair{900, false}}) {
        SCOPED_TRACE(width);
        window->resize(width, 800);
        settle();
        EXPECT_EQ(page->standsSideBySide(), side);
        EXPECT_EQ(page->argsCard()->standsInPairs(), side);
    }
}

TEST_F(LaunchSettingsPageTest, AfterClosingOnlyTheReinstallToastShows) {
    showPage();
    backend.setAnswer(kReinstall, FakeAnswer::okWithoutBody().heldBack());
    backend.setAnswer(kRename, FakeAnswer::okWithoutBody().heldBack());
    page->confirmReinstall();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == held + 1; }));
    EXPECT_TRUE(page->isReinstalling());
    EXPECT_TRUE(page->reinstallButton()->isLoading());
    edit(page->nameField()->lineEdit(), "别的名字", true);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == held + 2; }));
    delete page;
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return ctx.toasts().texts(ToastKind::Success).size() == 1; }));
    settle();
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), QStringList{"服务器正在开始重新安装"});
    EXPECT_EQ(records[0]->name, "服务器 s1");
}

TEST_F(LaunchSettingsPageTest, VariablesSaveOnLeavingOrPickingAndARefusalRestores) {
    showPage();
    LaunchArgsCard* card = page->argsCard();
    ASSERT_EQ(card->variables().size(), 3);
    ASSERT_NE(card->dropdown("VERSION"), nullptr);
    QLineEdit* jar = card->field("JAR")->lineEdit();
    EXPECT_FALSE(card->field("PORT")->isEnabled());

    // Changed and changed back before leaving: nothing.
    jar->setFocus();
    jar->setText("other.jar");
    jar->setText("server.jar");
    window->setFocus();
    settle();
    EXPECT_EQ(backend.count(kSaveStartup), 0);

    // Two variables in parallel, each with its own busy state.
    backend.setAnswer(kSaveStartup, FakeAnswer::okWithoutBody().heldBack());
    edit(jar, "paper.jar", false);
    card->dropdown("VERSION")->choose("1.20.4");
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == held + 2; }));
    EXPECT_TRUE(card->isSaving("JAR"));
    EXPECT_TRUE(card->isSaving("VERSION"));
    EXPECT_FALSE(card->field("JAR")->isEnabled());
    backend.releaseHeld();
    held = 0;
    ASSERT_TRUE(waitUntil([&] { return !card->isSaving("JAR") && !card->isSaving("VERSION"); }));
    EXPECT_EQ(card->variables()[0].serverValue, "paper.jar");
    EXPECT_EQ(card->variables()[1].serverValue, "1.20.4");
    EXPECT_EQ(ctx.toasts().texts(ToastKind::Success), (QStringList{"启动参数已更新", "启动参数已更新"}));

    // A refused save puts the saved value back.
    backend.setAnswer(kSaveStartup, FakeAnswer::envelope(422, "取值必须是以下之一"));
    card->dropdown("VERSION")->choose("latest");
    edit(jar, "bad name", false);
    waitFor(kSaveStartup, 4);
    ASSERT_TRUE(waitUntil([&] { return !card->isSaving("JAR") && !card->isSaving("VERSION"); }));
    EXPECT_EQ(card->dropdown("VERSION")->value(), "1.20.4");
    EXPECT_EQ(card->field("JAR")->text(), "paper.jar");
    EXPECT_EQ(card->variables()[0].serverValue, "paper.jar");
}

TEST_F(LaunchSettingsPageTest, AFailedLoadKeepsNoVariablesAndSaysWhy) {
    DiagCapture diag;
    backend.setAnswer(kStartup, FakeAnswer::ok(Json::array({Json{{"name", 5}}})));
    showPage();
    EXPECT_TRUE(page->argsCard()->variables().isEmpty());
    EXPECT_TRUE(diag.contains("加载启动参数失败: "));
    auto* empty = page->argsCard()->findChild<QLabel*>("noArgs");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisibleTo(page));
}
