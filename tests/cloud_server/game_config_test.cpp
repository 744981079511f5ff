// The game configuration records: reading with every type enforced, the text form of values
// that are not texts, unknown members kept, and the settings client against the fake backend.
#include "api/cloud_server/cloud_server_setting_api.h"
#include "models/cloud_server/config_value_text.h"
#include "models/cloud_server/game_config.h"
#include "services/api_service.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"
#include "utils/client_error.h"
#include "utils/error_text.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvo;
using namespace orvo::test;

namespace {

Json settingWith(const char* member, const Json& value) {
    Json s = Json{{"id", "a"}, {"title", "A"}, {"component", "input"}};
    s[member] = value;
    return s;
}

TEST(GameConfigSetting, DefaultValueTextForms) {
    struct Case {
        const char* json;
        const char* text;
    };
    const Case cases[] = {
        {R"(20)", "20"},
        {R"(-3)", "-3"},
        {R"(true)", "true"},
        {R"(false)", "false"},
        {R"(1.0)", "1.0"},
        {R"(2.0)", "2.0"},
        {R"(0.25)", "0.25"},
        {R"(1e21)", "1e+21"},
        {R"(1.5e-7)", "1.5e-7"},
        {R"(1e-6)", "0.000001"},
        {R"(123456.789)", "123456.789"},
        {R"(-2.5)", "-2.5"},
        {R"(1e20)", "100000000000000000000.0"},
        {R"(null)", ""},
        {R"("TRUE ")", "TRUE "},
        {R"(["a", 1, 2.0, null, [true]])", "[a, 1, 2.0, null, [true]]"},
        {R"({"z": "x", "a": {"k": 1}})", "{z: x, a: {k: 1}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const GameConfigSetting s =
            GameConfigSetting::fromJson(settingWith("defaultValue", parseJson(QByteArray(c.json))));
        EXPECT_EQ(s.defaultValue, QString::fromUtf8(c.text));
        EXPECT_EQ(s.toJson().at("defaultValue"), Json(std::string(c.text)));
    }
    EXPECT_EQ(GameConfigSetting::fromJson(Json{{"id", "a"}}).defaultValue, QString());
}

TEST(GameConfigSetting, BareSettingWritesOnlyItsKeys) {
    const GameConfigSetting s = GameConfigSetting::fromJson(
        Json{{"id", "port"}, {"title", "端口"}, {"component", "input"}, {"defaultValue", 20}});
    EXPECT_EQ(s.desc, QString());
    EXPECT_FALSE(s.icon);
    EXPECT_FALSE(s.options);
    EXPECT_FALSE(s.rules);
    EXPECT_EQ(
        dumpJson(s.toJson()),
        QByteArray(R"({"id":"port","desc":"","title":"端口","component":"input","defaultValue":"20"})"));
}

TEST(GameConfigSetting, AbsentAndEmptyOptionsAndRulesStayApart) {
    Json emptyJson = settingWith("options", Json::array());
    emptyJson["rules"] = Json::object();
    const GameConfigSetting empty = GameConfigSetting::fromJson(emptyJson);
    ASSERT_TRUE(empty.options);
    EXPECT_TRUE(empty.options->isEmpty());
    ASSERT_TRUE(empty.rules);
    EXPECT_EQ(empty.rules->toJson(), Json::object());
    EXPECT_EQ(empty.toJson().at("options"), Json::array());
    EXPECT_EQ(empty.toJson().at("rules"), Json::object());

    Json nullJson = settingWith("options", nullptr);
    nullJson["rules"] = nullptr;
    const GameConfigSetting nulls = GameConfigSetting::fromJson(nullJson);
    EXPECT_FALSE(nulls.options);
    EXPECT_FALSE(nulls.rules);
    EXPECT_FALSE(nulls.toJson().contains("options"));
    EXPECT_FALSE(nulls.toJson().contains("rules"));
}

TEST(GameConfigSetting, RulesInTheirOrder) {
    const GameConfigRules r = GameConfigRules::fromJson(parseJson(
        QByteArray(R"({"regex":"^a","minValue":-1,"required":true,"maxValue":9,"integer":false})")));
    EXPECT_EQ(dumpJson(r.toJson()),
              QByteArray(R"({"required":true,"integer":false,"maxValue":9,"minValue":-1,"regex":"^a"})"));
}

TEST(GameConfig, WrongTypesFailTheWholeAnswerNamingTheKey) {
    struct Case {
        const char* name;
        Json setting;
        const char* key;
    };
    const Case cases[] = {
        {"fractional maxValue", settingWith("rules", Json{{"maxValue", 2.5}}), "maxValue"},
        {"maxValue with an exponent", settingWith("rules", parseJson(QByteArray(R"({"minValue":1e3})"))),
         "minValue"},
        {"maxValue beyond 64 bits",
         settingWith("rules", parseJson(QByteArray(R"({"maxValue":18446744073709551615})"))), "maxValue"},
        {"required as a number", settingWith("rules", Json{{"required", 1}}), "required"},
        {"id as a number", Json{{"id", 7}}, "id"},
        {"icon as a number", settingWith("icon", 1), "icon"},
        {"url as a list", settingWith("rules", Json{{"url", Json::array()}}), "url"},
        {"options as an object", settingWith("options", Json::object()), "options"},
        {"an option as a text", settingWith("options", Json::array({"a"})), "options"},
        {"an option key as a number", settingWith("options", Json::array({Json{{"key", 1}}})), "key"},
        {"rules as a list", settingWith("rules", Json::array()), "rules"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json answer = Json::array({Json{
            {"configId", "c"},
            {"config", Json::array({Json{{"groupId", "g"}, {"settings", Json::array({c.setting})}}})}}});
        try {
            GameConfig::listFromJson(answer);
            ADD_FAILURE() << "read";
        } catch (const JsonError& e) {
            EXPECT_EQ(e.key(), c.key);
        }
    }
    EXPECT_THROW(GameConfig::listFromJson(Json{{"configId", "c"}}), JsonError);
    EXPECT_THROW(GameConfig::listFromJson(Json::array({Json{{"config", "x"}}})), JsonError);
    EXPECT_TRUE(GameConfig::listFromJson(Json::array()).isEmpty());
    EXPECT_TRUE(GameConfig::listFromJson(Json(true)).isEmpty());
}

// Unknown members at every level, a setting of an unknown component and a null icon member.
const char* kFixture =
    R"([{"configId":"server","x-rev":3,"configName":"server.properties","configPath":"/server.properties",
 "config":[{"groupId":"basic","groupName":"基础设置","collapsed":false,"settings":[
  {"id":"motd","desc":"","title":"MOTD","component":"input","defaultValue":"hi","hint":{"k":[1,2.0]},
   "rules":{"required":true,"maxLength":32}},
  {"id":"color","desc":"取色","title":"颜色","component":"color_picker","defaultValue":"#fff","palette":["#000"]},
  {"id":"mode","desc":"","title":"模式","component":"select","defaultValue":"x",
   "options":[{"value":"生存","key":"survival","tip":"t"},{"value":"创造","key":"creative"}]}],
  "footer":null}],
 "zzz":"last"}])";

TEST(GameConfig, UnknownMembersSurviveReadEditAndWrite) {
    QList<GameConfig> configs = GameConfig::listFromJson(parseJson(QByteArray(kFixture)));
    ASSERT_EQ(configs.size(), 1);
    GameConfigSetting& motd = configs[0].config[0].settings[0];
    motd.defaultValue = QStringLiteral("edited");

    const Json written = configs[0].toJson();
    Json expected = parseJson(QByteArray(kFixture))[0];
    expected["config"][0]["settings"][0]["defaultValue"] = "edited";
    // Known members first in the writer's order, then the unknown ones in theirs.
    EXPECT_EQ(
        dumpJson(written.at("config")[0].at("settings")[0]),
        QByteArray(R"({"id":"motd","desc":"","title":"MOTD","component":"input","defaultValue":"edited",)"
                   R"("rules":{"required":true,"maxLength":32},"hint":{"k":[1,2.0]}})"));
    EXPECT_EQ(written.at("x-rev"), 3);
    EXPECT_EQ(written.at("zzz"), "last");
    EXPECT_EQ(written.at("config")[0].at("collapsed"), false);
    EXPECT_TRUE(written.at("config")[0].at("footer").is_null());
    EXPECT_EQ(written.at("config")[0].at("settings")[1].at("palette"), Json::array({"#000"}));
    EXPECT_EQ(written.at("config")[0].at("settings")[1].at("component"), "color_picker");
    EXPECT_EQ(written.at("config")[0].at("settings")[2].at("options")[0].at("tip"), "t");
    // Member by member the same as the input apart from the edit (the order aside, checked above).
    EXPECT_EQ(nlohmann::json::parse(written.dump()), nlohmann::json::parse(expected.dump()));
    EXPECT_EQ(GameConfig::fromJson(written), configs[0]);
}

// The direct writer gives the very bytes a dump of the records' trees gives: the fixture's unknown
// members, and texts that need escapes, characters beyond the basic plane, lone surrogate halves,
// an icon, rules holding only unknown members, and an empty list.
TEST(GameConfig, DirectWriterMatchesTheTreeDump) {
    QList<GameConfig> configs = GameConfig::listFromJson(parseJson(QByteArray(kFixture)));
    ASSERT_EQ(configs.size(), 1);
    GameConfigSetting& color = configs[0].config[0].settings[1];
    color.title = QStringLiteral("a\"b\\c/\b\f\n\r\t") + QChar(0x01) + QChar(0x1f) + QChar(0x7f) +
                  QStringLiteral("中😀") + QChar(0xd800) + QStringLiteral("x") + QChar(0xdc00);
    color.icon = QStringLiteral("palette");
    color.rules = GameConfigRules{};
    color.rules->unknown["step"] = 0.5;
    color.rules->unknown["nested"] = Json{{"k\"ey", Json::array({nullptr, "é"})}};
    configs[0].config[0].settings[0].rules->maxValue = -7;
    configs[0].config[0].settings[0].rules->url = QStringLiteral("^https?://");
    configs.append(GameConfig{});

    Json tree = Json::array();
    for (const GameConfig& config : configs)
        tree.push_back(config.toJson());
    EXPECT_EQ(GameConfig::listToJson(configs).toStdString(), dumpJson(tree).toStdString());
    EXPECT_EQ(GameConfig::listToJson({}), QByteArray("[]"));
}

class CloudServerSettingApiTest : public ::testing::Test {
protected:
    CloudServerSettingApiTest() : api(provideApiServices(ctx.context(), backend)), settings(api) {}

    TestContext ctx;
    FakeBackend backend;
    ApiService& api;
    CloudServerSettingApi settings;
};

TEST_F(CloudServerSettingApiTest, ReadsTheConfigurationsOfOneServer) {
    backend.setAnswer("/cloudServerSetting/getGameConfig/s 1",
                      FakeAnswer::ok(parseJson(QByteArray(kFixture))));
    const QList<GameConfig> configs = runTask(settings.getGameConfig("s 1"));
    ASSERT_EQ(configs.size(), 1);
    EXPECT_EQ(configs[0].config[0].settings.size(), 3);
    EXPECT_EQ(backend.last().method, QByteArray("GET"));
    EXPECT_EQ(backend.last().rawPath, QStringLiteral("/api/cloudServerSetting/getGameConfig/s%201"));

    backend.setAnswer("/cloudServerSetting/getGameConfig/s2", FakeAnswer::okWithoutBody());
    EXPECT_TRUE(runTask(settings.getGameConfig("s2")).isEmpty());
    backend.setAnswer("/cloudServerSetting/getGameConfig/s3",
                      FakeAnswer::ok(Json::array({Json{{"config", Json::array({Json{{"groupId", 1}}})}}})));
    EXPECT_THROW(runTask(settings.getGameConfig("s3")), JsonError);

    const std::size_t before = backend.requests().size();
    for (const char* bad : {"", ".", ".."})
        EXPECT_THROW(runTask(settings.getGameConfig(bad)), std::invalid_argument);
    EXPECT_EQ(backend.requests().size(), before);
}

TEST_F(CloudServerSettingApiTest, SavePostsTheFormAndWrapsFailures) {
    backend.setAnswer("/cloudServerSetting/saveGameConfig", FakeAnswer::okWithoutBody());
    const Json form = Json::array({Json{{"groupId", "g"}, {"groupName", "G"}, {"settings", Json::array()}}});
    runTask(settings.saveGameConfig("s1", form));
    EXPECT_EQ(backend.last().method, QByteArray("POST"));
    EXPECT_EQ(
        backend.last().body,
        QByteArray(R"({"serverId":"s1","formConfig":[{"groupId":"g","groupName":"G","settings":[]}]})"));

    backend.setAnswer("/cloudServerSetting/saveGameConfig", FakeAnswer::envelope(500, "磁盘已满"));
    try {
        runTask(settings.saveGameConfig("s1", form));
        ADD_FAILURE() << "saved";
    } catch (const ClientError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("保存游戏配置失败: 磁盘已满"));
        EXPECT_EQ(errorText(std::current_exception()),
                  QStringLiteral("Exception: 保存游戏配置失败: 磁盘已满"));
    }
}

} // namespace
