// The reinstall page: opening on the server's package, the checks before the confirmation, the
// request by kind, its outcome, and the package card with its votes and client link.
#include "cloud_server/server_store_fixture.h"
#include "pages/cloud_server/package_info_card.h"
#include "pages/cloud_server/server_reinstall_page.h"
#include "widgets/cloud_server/package_selector/egg_selector.h"
#include "widgets/cloud_server/package_selector/integration_selector.h"
#include "widgets/cloud_server/package_selector/package_selector.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/form/app_button.h"

#include <QLabel>
#include <QTest>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kReinstall = QStringLiteral("/servers/integrationPackageReinstall");
const QString kPackage = QStringLiteral("/servers/getIntegrationPackage/s1");

Json server(const char* packageType, const char* eggId, const char* integrationId) {
    Json j = serverJson({"s1"});
    j["nest"] = Json{{"id", 1}, {"image", ""}};
    j["packageType"] = packageType;
    j["eggId"] = eggId ? Json(eggId) : Json(nullptr);
    j["integrationId"] = integrationId ? Json(integrationId) : Json(nullptr);
    return j;
}

Json eggs() {
    return Json::array(
        {Json{{"id", 5}, {"author", "a"}, {"name", "Paper"}, {"description", ""}, {"background", ""}},
         Json{{"id", 6}, {"author", "a"}, {"name", "Fabric"}, {"description", ""}, {"background", ""}}});
}

Json integrations() {
    Json list = Json::array();
    for (const char* id : {"i1", "i2"})
        list.push_back(Json{{"id", id},
                            {"integrationName", id},
                            {"introduction", ""},
                            {"gameVersion", "1"},
                            {"core", "c"},
                            {"isTest", "true"},
                            {"like", 0},
                            {"step", 0},
                            {"createTime", ""},
                            {"headPortrait", ""}});
    return Json{{"list", list}, {"totalPages", 1}};
}

Json package(bool isLike = false, bool isStep = false, const char* clientUrl = "https://client.example/dl") {
    return Json{{"packageType", "integration"},
                {"cloudServerIntegration",
                 {{"integrationName", "空岛"},
                  {"introduction", "第一行\n第二行"},
                  {"clientUrl", clientUrl},
                  {"like", 10},
                  {"step", 4},
                  {"isTest", "true"}}},
                {"integrationId", "i1"},
                {"myLikeRecord", {{"isLike", isLike}, {"isStep", isStep}}}};
}

class ServerReinstallPageTest : public ServerStoreFixture {
protected:
    ServerReinstallPageTest() {
        backend.setAnswer("/eggs/getEggs/1", FakeAnswer::ok(eggs()));
        backend.setAnswer("/cloudServerIntegration/getIntegration", FakeAnswer::ok(integrations()));
        backend.setAnswer(kPackage, FakeAnswer::ok(package()));
        backend.setAnswer(kReinstall, FakeAnswer::okWithoutBody());
    }

    ServerReinstallPage& open(const Json& record, const QString& id = QStringLiteral("s1")) {
        if (!record.is_null()) {
            // The daemon address is answered at once (and refused), so no request stays held.
            backend.setAnswer(QStringLiteral("/servers/getWebsocket/s1"), FakeAnswer::ok(Json::object()));
            store->setServers({std::make_shared<CloudServer>(CloudServer::fromJson(record))});
        }
        page = new ServerReinstallPage(id, window.get());
        window->layout()->addWidget(page);
        window->show();
        EXPECT_TRUE(waitUntil([&] { return page->isPrepared(); }));
        return *page;
    }

    ConfirmDialog* dialog() const { return window->findChild<ConfirmDialog*>(); }

    // "重新安装" and then "确定" in the confirmation.
    void reinstall() {
        page->_handleReinstall();
        ASSERT_TRUE(dialog());
        dialog()->confirm();
    }

    QStringList sentKeys() const {
        QStringList keys;
        const Json body = backend.requestsTo(kReinstall).back().json();
        for (auto it = body.begin(); it != body.end(); ++it)
            keys << QString::fromStdString(it.key());
        return keys;
    }

    ServerReinstallPage* page = nullptr;
};

} // namespace

TEST_F(ServerReinstallPageTest, OpensOnTheOfficialPackageTheServerRuns) {
    open(server("egg", "6", nullptr));
    EXPECT_EQ(page->form().packageType, "egg");
    EXPECT_EQ(page->form().eggId, "6");
    EXPECT_EQ(page->form().serverId, "s1");
    EXPECT_FALSE(page->packageCard());
    ASSERT_TRUE(page->packageSelector()->eggSelector());
    ASSERT_TRUE(waitUntil([&] { return page->packageSelector()->eggSelector()->cards().size() == 2; }));
    settle();
    EXPECT_EQ(page->form().eggId, "6") << "the held egg stays chosen";

    // Another kind picks its first package and clears the egg; back again picks the first egg.
    emit page->packageSelector()->packageTypeChanged("integration");
    ASSERT_TRUE(waitUntil([&] { return page->form().integrationId == "i1"; }));
    EXPECT_EQ(page->form().eggId, "");
    emit page->packageSelector()->packageTypeChanged("egg");
    ASSERT_TRUE(waitUntil([&] { return page->form().eggId == "5"; }));
    EXPECT_EQ(page->form().integrationId, "");
}

TEST_F(ServerReinstallPageTest, NoServerOfTheIdShowsItsTextAndOffersNoReinstall) {
    open(nullptr, QStringLiteral("missing"));
    EXPECT_TRUE(page->unknownServerLabel()->isVisible());
    EXPECT_EQ(page->unknownServerLabel()->text(), "无法获取服务器信息");
    EXPECT_FALSE(page->packageSelector()->isVisible());
    EXPECT_FALSE(page->reinstallButton()->isEnabled());
    EXPECT_EQ(page->form().serverId, "missing");
    page->_handleReinstall();
    EXPECT_FALSE(dialog());
    EXPECT_EQ(backend.count(kReinstall), 0);
}

TEST_F(ServerReinstallPageTest, OpenedWhileTheListLoadsItReadsTheServerOnceItIsIn) {
    store->setLoading(true);
    page = new ServerReinstallPage("s1", window.get());
    window->layout()->addWidget(page);
    window->show();
    settle();
    EXPECT_FALSE(page->isPrepared());
    backend.setAnswer(QStringLiteral("/servers/getWebsocket/s1"), FakeAnswer::ok(Json::object()));
    store->setServers({std::make_shared<CloudServer>(CloudServer::fromJson(server("egg", "6", nullptr)))});
    store->setLoading(false);
    ASSERT_TRUE(waitUntil([&] { return page->isPrepared(); }));
    EXPECT_EQ(page->form().eggId, "6");
    EXPECT_FALSE(page->unknownServerLabel()->isVisible());
}

TEST_F(ServerReinstallPageTest, AKindWithoutAPackageIsRefusedBeforeTheDialog) {
    backend.setAnswer("/eggs/getEggs/1", FakeAnswer::ok(Json::array()));
    backend.setAnswer("/cloudServerIntegration/getIntegration",
                      FakeAnswer::ok(Json{{"list", Json::array()}}));
    const std::pair<const char*, const char*> cases[] = {{"egg", "请选择一个官方部署包"},
                                                         {"integration", "请选择一个整合包"}};
    for (const auto& [kind, text] : cases) {
        SCOPED_TRACE(kind);
        ctx.toasts().clear();
        open(server(kind, nullptr, nullptr));
        settle();
        page->_handleReinstall();
        EXPECT_EQ(ctx.toasts().errors(), QStringList{text});
        EXPECT_FALSE(dialog());
        delete page;
    }
    EXPECT_EQ(backend.count(kReinstall), 0);
}

TEST_F(ServerReinstallPageTest, TheRequestCarriesTheKeysOfItsKind) {
    struct Case {
        Json record;
        QStringList keys;
    };
    const Case cases[] = {
        {server("egg", "6", "i9"), {"serverId", "packageType", "eggId"}},
        {server("integration", "5", "i2"), {"serverId", "packageType", "integrationId"}},
        {server("", nullptr, nullptr), {"serverId", "packageType"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(dumpJsonText(c.record["packageType"]).toStdString());
        open(c.record);
        settle();
        reinstall();
        ASSERT_TRUE(waitUntil([&] { return !page->isReinstalling() && !dialog(); }));
        EXPECT_EQ(sentKeys(), c.keys);
        delete page;
    }
}

TEST_F(ServerReinstallPageTest, AFailureClosesTheDialogWithItsToast) {
    backend.setAnswer(kReinstall, FakeAnswer::envelope(500, "节点繁忙"));
    open(server("egg", "6", nullptr));
    reinstall();
    ASSERT_TRUE(waitUntil([&] { return !dialog(); }));
    EXPECT_FALSE(page->isReinstalling());
    EXPECT_FALSE(page->reinstallButton()->isLoading());
    EXPECT_TRUE(ctx.toasts().errors().contains("服务器重新安装失败: 节点繁忙"));
    EXPECT_EQ(page->form().eggId, "6");
}

TEST_F(ServerReinstallPageTest, AClosedPageOrAnotherSignInTakesNoAnswer) {
    for (const bool signOut : {false, true}) {
        SCOPED_TRACE(signOut);
        ctx.toasts().clear();
        backend.setAnswer(kReinstall, FakeAnswer::okWithoutBody().heldBack());
        open(server("egg", "6", nullptr));
        reinstall();
        ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
        EXPECT_TRUE(page->isReinstalling());
        if (signOut)
            ctx->session().advance();
        else
            delete page;
        const int lists = backend.count(kList);
        backend.releaseHeld();
        ASSERT_TRUE(waitUntil([&] { return !dialog(); }));
        settle();
        EXPECT_TRUE(ctx.toasts().all().empty());
        EXPECT_EQ(backend.count(kList), lists) << "no refresh";
        if (signOut)
            delete page;
    }
}

TEST_F(ServerReinstallPageTest, SuccessRefreshesTheListThenANewCardLoads) {
    open(server("egg", "6", nullptr));
    EXPECT_FALSE(page->packageCard());
    emit page->packageSelector()->packageTypeChanged("integration");
    ASSERT_TRUE(waitUntil([&] { return page->form().integrationId == "i1"; }));
    backend.setAnswer(kList, FakeAnswer::ok(Json::array({server("integration", nullptr, "i1")})).heldBack());
    reinstall();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(ctx.toasts().texts(ToastKind::Success).contains("服务器重新安装成功"));
    EXPECT_TRUE(dialog()) << "open and busy until the list is in";
    EXPECT_EQ(page->cardGeneration(), 0);
    EXPECT_EQ(backend.count(kPackage), 0);
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return !dialog() && page->packageCard(); }));
    EXPECT_EQ(page->cardGeneration(), 1);
    EXPECT_EQ(page->packageCard()->objectName(), "package_info_1");
    ASSERT_TRUE(waitUntil([&] { return backend.count(kPackage) == 1; }));
    EXPECT_EQ(page->form().integrationId, "i1") << "the form keeps its values";
}

TEST_F(ServerReinstallPageTest, VotesFollowTheTapsOneRequestEach) {
    struct Case {
        const char* what;
        bool isLike;
        std::vector<bool> taps; // true: thumb up
        qint64 likes;
        qint64 dislikes;
    };
    const Case cases[] = {
        {"like", false, {true}, 11, 4},
        {"like again", false, {true, true}, 10, 4},
        {"like then dislike", false, {true, false}, 10, 5},
        {"from a like, like", true, {true}, 9, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.setAnswer(kPackage, FakeAnswer::ok(package(c.isLike)));
        backend.clearLog();
        PackageInfoCard card("s1", window.get());
        ASSERT_TRUE(waitUntil([&] { return !card.isLoading(); }));
        EXPECT_EQ(card.isLiked(), c.isLike);
        for (const bool up : c.taps)
            up ? card._handleLike() : card._handleDislike();
        EXPECT_EQ(card.likeCount(), c.likes);
        EXPECT_EQ(card.dislikeCount(), c.dislikes);
        const int ups = int(std::count(c.taps.begin(), c.taps.end(), true));
        ASSERT_TRUE(waitUntil([&] {
            return backend.count("/cloudServerIntegrationLike/doLike/s1") == ups &&
                   backend.count("/cloudServerIntegrationLike/doStep/s1") == int(c.taps.size()) - ups;
        }));
    }
}

TEST_F(ServerReinstallPageTest, OnlyWebAddressesOpenTheClient) {
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"orvo-client://install", false},
        {"https://client.example/dl", true},
    };
    for (const auto& [address, opens] : cases) {
        SCOPED_TRACE(address);
        ctx.links().opened.clear();
        backend.setAnswer(kPackage, FakeAnswer::ok(package(false, false, address)));
        PackageInfoCard card("s1", window.get());
        card.resize(800, card.sizeHint().height());
        card.show();
        ASSERT_TRUE(waitUntil([&] { return card.showsPackage(); }));
        QTest::mouseClick(&card, Qt::LeftButton, {}, card.clientLinkRect().center());
        EXPECT_EQ(ctx.links().opened.size(), opens ? 1 : 0);
    }
}

TEST_F(ServerReinstallPageTest, TheCardShowsTheFirstLineAndNothingWithoutAPackage) {
    PackageInfoCard card("s1", window.get());
    ASSERT_TRUE(waitUntil([&] { return card.showsPackage(); }));
    EXPECT_EQ(card.introductionLine(), "第一行");

    backend.setAnswer(kPackage, FakeAnswer::envelope(500, "坏了"));
    PackageInfoCard failed("s1", window.get());
    ASSERT_TRUE(waitUntil([&] { return !failed.isLoading(); }));
    EXPECT_FALSE(failed.showsPackage());
    EXPECT_EQ(failed.sizeHint().height(), 0);

    // A card gone before its answer changes nothing.
    backend.setAnswer(kPackage, FakeAnswer::ok(package()).heldBack());
    auto* gone = new PackageInfoCard("s1", window.get());
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    delete gone;
    backend.releaseHeld();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 0; }));
    settle();
}
