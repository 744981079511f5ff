// The game settings page against the fake backend with the hosted-server fake mounted: loading,
// the save body, validity across tabs, search, the empty and error views, and late answers.
#include "demo_hosting.h"
#include "fake_hosting.h"
#include "foundation/toast_presenter.h"
#include "key_value_file.h"
#include "pages/cloud_server/game_settings/dynamic_config_field.h"
#include "pages/cloud_server/game_settings/game_settings_submit.h"
#include "pages/cloud_server/game_settings/setting_search_model.h"
#include "pages/cloud_server/server_game_settings_page.h"
#include "support/fake_backend.h"
#include "support/manual_clock.h"
#include "support/png_bytes.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/client_error.h"
#include "utils/highlight_pieces.h"
#include "widgets/form/app_button.h"
#include "widgets/form/app_switch.h"
#include "widgets/form/app_text_field.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <memory>

using namespace orvo;
using namespace orvo::test;

namespace {

const QString kServer = QStringLiteral("srv-1001");
const QString kGetPath = QStringLiteral("/cloudServerSetting/getGameConfig/");
const QString kSavePath = QStringLiteral("/cloudServerSetting/saveGameConfig");

TEST(HighlightPieces, CutsMatchesWithoutOverlap) {
    using P = HighlightPiece;
    EXPECT_EQ(highlightPieces("aaaa", "aa"), (QList<P>{{"aa", true}, {"aa", true}}));
    EXPECT_EQ(highlightPieces("aaa", "aa"), (QList<P>{{"aa", true}, {"a", false}}));
    EXPECT_EQ(highlightPieces("Max Players", "pl"),
              (QList<P>{{"Max ", false}, {"Pl", true}, {"ayers", false}}));
    EXPECT_EQ(highlightPieces("abc", ""), (QList<P>{{"abc", false}}));
    EXPECT_EQ(highlightPieces("abc", "x"), (QList<P>{{"abc", false}}));
    EXPECT_TRUE(highlightPieces("", "x").isEmpty());
}

TEST(PrepareSubmitData, GroupsOnlyWithValuesAsTexts) {
    const Json answer =
        parseJson(QByteArray(R"([{"configId":"c","config":[{"groupId":"g","groupName":"G","x":1,"settings":[
        {"id":"a","title":"A","component":"switch","defaultValue":"TRUE"},
        {"id":"b","title":"B","component":"switch","defaultValue":true},
        {"id":"n","title":"N","component":"slider","defaultValue":20,"range":[1,2]}]}]},
        {"configId":"d","config":[{"groupId":"h","groupName":"H","settings":[
        {"id":"b","title":"B2","component":"switch","defaultValue":"false"}]}]}])"));
    QList<GameConfigGroup> groups;
    for (const GameConfig& c : GameConfig::listFromJson(answer))
        groups.append(c.config);
    QHash<QString, ConfigValue> values{{"b", false}};
    const Json form = prepareSubmitData(groups, values);
    ASSERT_EQ(form.size(), 2u);
    EXPECT_FALSE(form[0].contains("configId"));
    EXPECT_EQ(form[0].at("settings")[0].at("defaultValue"), "TRUE"); // untouched, verbatim
    EXPECT_EQ(form[0].at("settings")[1].at("defaultValue"), "false");
    EXPECT_EQ(form[1].at("settings")[0].at("defaultValue"), "false"); // one id, one value
    EXPECT_EQ(form[0].at("settings")[2].at("defaultValue"), "20");
    EXPECT_EQ(form[0].at("settings")[2].at("range"), Json::array({1, 2}));
    EXPECT_EQ(form[0].at("x"), 1);
}

class GameSettingsPageTest : public ::testing::Test {
protected:
    GameSettingsPageTest() : api(provideApiServices(ctx.context(), backend)) {
        dev::addDemoServers(hosting, [] { return pngBytes(QSize(4, 4), Qt::red); });
        mountHosting(backend, hosting);
    }

    ServerGameSettingsPage& open(const QString& id = kServer) {
        page = std::make_unique<ServerGameSettingsPage>(id);
        page->resize(900, 700);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return page->view() != ServerGameSettingsPage::View::Loading; }));
        QCoreApplication::processEvents();
        return *page;
    }

    DynamicConfigField* field(const QString& id) const {
        for (DynamicConfigField* f : page->shownFields())
            if (f->setting().id == id)
                return f;
        return nullptr;
    }

    int tabOf(const QString& groupName) const {
        for (int i = 0; i < page->groups().size(); ++i)
            if (page->groups()[i].groupName == groupName)
                return i;
        return -1;
    }

    void type(DynamicConfigField* f, const QString& text) {
        f->textField()->setText(text);
        emit f->textField()->changed(text);
    }

    Json saveBody() {
        page->save();
        EXPECT_TRUE(waitUntil([&] { return !page->isSaving(); }));
        return backend.last().json();
    }

    QByteArray properties() { return hosting.tree(kServer)->read(QStringLiteral("/server.properties")); }

    TestContext ctx;
    ManualClock clock;
    dev::FakeHosting hosting{clock};
    FakeBackend backend;
    ApiService& api;
    std::unique_ptr<ServerGameSettingsPage> page;
};

TEST_F(GameSettingsPageTest, ShowsTheGroupsOfBothConfigurations) {
    ServerGameSettingsPage& p = open();
    ASSERT_EQ(p.view(), ServerGameSettingsPage::View::Form);
    QStringList names;
    for (const GameConfigGroup& g : p.groups())
        names << g.groupName;
    EXPECT_EQ(names, (QStringList{"基础设置", "游戏规则", "网络与安全", "用户协议"}));
    EXPECT_EQ(p.shownFields().size(), p.groups()[0].settings.size());
    EXPECT_EQ(p.formValues().value("max-players"), ConfigValue(QStringLiteral("20"))); // sent as a number
}

TEST_F(GameSettingsPageTest, SaveSendsGroupsAndChangesOnlyTheEditedLines) {
    open();
    const QByteArray seed = properties();
    // The stored world type is none of its options: once shown, its first key is taken.
    emit field("pvp")->switchControl()->changed(false);
    type(field("max-players"), QStringLiteral("64"));
    const Json body = saveBody();
    EXPECT_EQ(body.at("serverId"), kServer.toStdString());
    const Json& form = body.at("formConfig");
    ASSERT_EQ(form.size(), 4u);
    EXPECT_FALSE(form[0].contains("configId"));
    const auto valueOf = [&](const char* id) {
        for (const Json& g : form)
            for (const Json& s : g.at("settings"))
                if (s.at("id") == id)
                    return s.at("defaultValue");
        return Json();
    };
    EXPECT_EQ(valueOf("pvp"), "false");
    EXPECT_EQ(valueOf("max-players"), "64");
    EXPECT_EQ(valueOf("level-type"), "default");
    EXPECT_EQ(valueOf("view-distance"), "10");    // its tab never shown: as read, as a text
    EXPECT_EQ(valueOf("max-tick-time"), "60000"); // a component the page does not draw
    EXPECT_EQ(
        ctx.toasts().texts(ToastKind::Success).value(0),
        QStringLiteral("保存成功，重启后配置生效。如果遇到配置还原到修改前的问题，请先给云服关机后重新保存"));

    const QList<QByteArray> before = seed.split('\n');
    const QList<QByteArray> after = properties().split('\n');
    ASSERT_EQ(before.size(), after.size());
    QList<QByteArray> changed;
    for (int i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            changed << after[i];
    EXPECT_EQ(changed, (QList<QByteArray>{"level-type=default", "max-players=64", "pvp=false"}));
}

TEST_F(GameSettingsPageTest, InvalidInputInATabLeftBehindKeepsSavingDisabled) {
    ServerGameSettingsPage& p = open();
    type(field("max-players"), QStringLiteral("5000"));
    EXPECT_EQ(field("max-players")->message(), QStringLiteral("最大值为1000"));
    EXPECT_FALSE(p.isFormValid());
    EXPECT_FALSE(p.saveButton()->isEnabled());
    p.selectTab(1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(p.isFormValid());
    const std::size_t requests = backend.requests().size();
    p.save();
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.requests().size(), requests);
    // Back on its tab the input starts from the last valid value and is valid again.
    p.selectTab(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(field("max-players")->textField()->text(), QStringLiteral("20"));
    EXPECT_TRUE(p.isFormValid());
}

TEST_F(GameSettingsPageTest, BackendValueBreakingItsRuleBlocksOnlyOnceShown) {
    dev::KeyValueFile file(properties());
    file.set(QString(), QStringLiteral("view-distance"), QStringLiteral("99"));
    hosting.tree(kServer)->write(QStringLiteral("/server.properties"), file.text());
    ServerGameSettingsPage& p = open();
    EXPECT_TRUE(p.isFormValid());
    p.selectTab(tabOf("游戏规则"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(p.isFormValid());
    EXPECT_EQ(field("view-distance")->message(), QStringLiteral("最大值为32"));
}

TEST_F(GameSettingsPageTest, SearchFindsTitlesAndDescriptionsAndJumps) {
    ServerGameSettingsPage& p = open();
    p.toggleSearch();
    EXPECT_TRUE(p.isSearchOpen());
    p.searchInput()->setText(QStringLiteral("   "));
    EXPECT_EQ(p.searchResults().rowCount(), 0);
    EXPECT_FALSE(p.showsNotFound());

    p.searchInput()->setText(QStringLiteral("区块")); // only in descriptions
    ASSERT_EQ(p.searchResults().rowCount(), 2);
    EXPECT_EQ(p.searchResults().result(0).settingId, QStringLiteral("view-distance"));
    EXPECT_EQ(highlightPieces(p.searchResults().result(0).title, p.searchResults().query()).size(), 1);

    p.navigateToSetting(1);
    EXPECT_EQ(p.currentTab(), tabOf("游戏规则"));
    EXPECT_TRUE(p.searchInput()->text().isEmpty());
    EXPECT_TRUE(p.isSearchOpen());
    EXPECT_TRUE(field("simulation-distance"));

    p.searchInput()->setText(QStringLiteral("不存在的项"));
    EXPECT_TRUE(p.showsNotFound());
    p.toggleSearch();
    EXPECT_FALSE(p.isSearchOpen());
    EXPECT_TRUE(p.searchInput()->text().isEmpty());
    EXPECT_EQ(p.searchResults().rowCount(), 0);
}

TEST_F(GameSettingsPageTest, NoConfigurationsShowTheEmptyView) {
    ServerGameSettingsPage& p = open(QStringLiteral("srv-1002"));
    EXPECT_EQ(p.view(), ServerGameSettingsPage::View::Empty);
    EXPECT_FALSE(p.saveButton()->isVisible());

    backend.setAnswer(kGetPath + "s9", FakeAnswer::ok(Json::array({Json{{"configId", "x"}}})));
    EXPECT_EQ(open(QStringLiteral("s9")).view(), ServerGameSettingsPage::View::Empty);
}

TEST_F(GameSettingsPageTest, ErrorViewStripsOnlyALeadingPrefix) {
    struct Case {
        const char* message;
        const char* shown;
    };
    for (const Case& c : {Case{"Exception: 服务器离线", "服务器离线"},
                          Case{"读取失败 Exception: x", "读取失败 Exception: x"}}) {
        SCOPED_TRACE(c.message);
        backend.setAnswer(kGetPath + "s7", FakeAnswer::envelope(500, QString::fromUtf8(c.message)));
        ServerGameSettingsPage& p = open(QStringLiteral("s7"));
        EXPECT_EQ(p.view(), ServerGameSettingsPage::View::Error);
        EXPECT_EQ(p.errorText(), QString::fromUtf8(c.shown));
    }
    EXPECT_EQ(open(QStringLiteral("unknown")).view(), ServerGameSettingsPage::View::Error);
    const std::size_t requests = backend.requests().size();
    EXPECT_EQ(open(QStringLiteral("..")).view(), ServerGameSettingsPage::View::Error);
    EXPECT_EQ(backend.requests().size(), requests);
}

TEST_F(GameSettingsPageTest, FailedSaveKeepsTheValuesAndTheButton) {
    ServerGameSettingsPage& p = open();
    emit field("pvp")->switchControl()->changed(false);
    backend.setAnswer(kSavePath, FakeAnswer::envelope(500, "磁盘已满"));
    saveBody();
    EXPECT_EQ(p.formValues().value("pvp"), ConfigValue(false));
    EXPECT_FALSE(p.isSaving());
    EXPECT_TRUE(p.saveButton()->isEnabled());
    EXPECT_EQ(p.saveButton()->text(), QStringLiteral("保存设置"));
}

TEST_F(GameSettingsPageTest, FakeRefusesValuesThatAreNotTextsAndWritesNothing) {
    const QByteArray seed = properties();
    const Json form =
        Json::array({Json{{"groupId", "basic"},
                          {"groupName", "基础设置"},
                          {"settings", Json::array({Json{{"id", "motd"}, {"defaultValue", "新的介绍"}},
                                                    Json{{"id", "max-players"}, {"defaultValue", 30}}})}}});
    CloudServerSettingApi settings(api);
    EXPECT_THROW(runTask(settings.saveGameConfig(kServer, form)), ClientError);
    EXPECT_EQ(properties(), seed);
}

TEST_F(GameSettingsPageTest, AnswerAfterClosingTouchesNothing) {
    backend.setAnswer(kGetPath + kServer, FakeAnswer::ok(Json::array()).heldBack());
    page = std::make_unique<ServerGameSettingsPage>(kServer);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    page.reset();
    backend.releaseHeld();
    EXPECT_TRUE(waitUntil([&] { return allAnswersHandled(ctx.context()); }));
}

} // namespace
