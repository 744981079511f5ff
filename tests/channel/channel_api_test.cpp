// Request shapes and answer reading of the channel clients, against the fake backend.
#include "api/channel/channel_api.h"
#include "api/channel/channel_mute_api.h"
#include "api/channel/channel_son_api.h"
#include "api/channel/channel_son_group_api.h"
#include "api/channel/channel_unread_api.h"
#include "channel_db_fixture.h"
#include "services/api_service.h"
#include "support/fake_backend.h"

#include <functional>

using namespace orvo;
using test::FakeAnswer;
using test::runTask;

namespace {

template <class T> QCoro::Task<> ignore(QCoro::Task<T> task) {
    co_await std::move(task);
}

ChannelGroup sortedGroup() {
    ChannelSon s;
    s.id = "s2";
    s.groupId = "g1";
    s.name = "语音";
    s.type = "voice";
    s.rtcUsers = QStringList{"u1"};
    return ChannelGroup{"g1", "c1", "文字", {s}};
}

struct ShapeCase {
    const char* name;
    std::function<QCoro::Task<>(ApiService&, ChannelRepository&)> call;
    const char* method;
    const char* path; // as sent, percent-encoded
    const char* body; // nullptr for a GET
};

std::vector<ShapeCase> shapeCases() {
    return {
        {"channel list",
         [](ApiService& a, ChannelRepository& r) { return ignore(ChannelApi(a, r).getChannelList()); }, "GET",
         "/api/channel/getChannelList", nullptr},
        {"one channel, the id as one segment",
         [](ApiService& a, ChannelRepository& r) { return ignore(ChannelApi(a, r).getChannel("c/1 ?")); },
         "GET", "/api/channel/getChannel/c%2F1%20%3F", nullptr},
        {"permissions",
         [](ApiService& a, ChannelRepository&) { return ignore(ChannelApi(a).getChannelPermissions("c1")); },
         "GET", "/api/channel/getChannelPermissions/c1", nullptr},
        {"create",
         [](ApiService& a, ChannelRepository&) {
             return ChannelApi(a).createChannel("t1", "/i.png", "周末");
         },
         "POST", "/api/channel/createChannel", R"({"channelTemplateId":"t1","name":"周末","icon":"/i.png"})"},
        {"update, nulls kept",
         [](ApiService& a, ChannelRepository&) {
             return ChannelApi(a).updateChannelInfo(std::nullopt, "cp-2", "c1", std::nullopt, "简介", "名字");
         },
         "POST", "/api/channel/updateChannel",
         R"({"channelId":"c1","name":"名字","icon":null,"background":null,"introduce":"简介","backgroundColorId":"cp-2"})"},
        {"notice",
         [](ApiService& a, ChannelRepository&) { return ChannelApi(a).updateDefaultNotice("c1", "欢迎"); },
         "POST", "/api/channel/updateDefault", R"({"channelId":"c1","defaultNotice":"欢迎"})"},
        {"welcome",
         [](ApiService& a, ChannelRepository&) {
             return ChannelApi(a).updateDefaultWelcomeChannel("c1", "s1");
         },
         "POST", "/api/channel/updateDefaultWelcomeChannel",
         R"({"channelId":"c1","defaultWelcomeChannel":"s1"})"},
        {"default",
         [](ApiService& a, ChannelRepository&) { return ChannelApi(a).updateDefaultChannel("c1", "s1"); },
         "POST", "/api/channel/updateDefaultChannel", R"({"channelId":"c1","defaultChannel":"s1"})"},
        {"public",
         [](ApiService& a, ChannelRepository&) { return ChannelApi(a).updateChannelIsPublic("c1", false); },
         "POST", "/api/channel/updateIsPublic", R"({"channelId":"c1","isPublic":false})"},
        {"sort, the sub-channels nested with every field",
         [](ApiService& a, ChannelRepository&) {
             return ChannelApi(a).updateChannelGroupSort({sortedGroup()}, "c1");
         },
         "POST", "/api/channel/channelGroupSort",
         R"({"channelId":"c1","channelGroups":[{"id":"g1","channelId":"c1","name":"文字","channelSons":[)"
         R"({"id":"s2","groupId":"g1","name":"语音","type":"voice","rtcUsers":["u1"],"lastMessage":null,)"
         R"("unreadCount":null,"isMuted":null}]}]})"},
        {"exit", [](ApiService& a, ChannelRepository&) { return ChannelApi(a).exitChannel("c/1"); }, "POST",
         "/api/channel/exitChannel/c%2F1", "{}"},
        {"delete", [](ApiService& a, ChannelRepository&) { return ChannelApi(a).deleteChannel("c1"); },
         "POST", "/api/channel/deleteChannel/c1", "{}"},
        {"sub-channel, two segments",
         [](ApiService& a, ChannelRepository&) {
             return ignore(ChannelSonApi(a).getChannelSon("c/1", "s/2"));
         },
         "GET", "/api/channelSon/getChannelSon/c%2F1/s%2F2", nullptr},
        {"text sub-channels only",
         [](ApiService& a, ChannelRepository&) { return ignore(ChannelSonApi(a).getChannelSonList("c1")); },
         "GET", "/api/channelSon/getChannelSonList/c1/text", nullptr},
        {"sub-channel basics",
         [](ApiService& a, ChannelRepository&) { return ignore(ChannelSonApi(a).getSonAssistance("s1")); },
         "GET", "/api/channelSon/getSonAssistance/s1", nullptr},
        {"save basics, no description",
         [](ApiService& a, ChannelRepository&) {
             return ChannelSonApi(a).saveSonAssistance("s1", std::nullopt, "大厅");
         },
         "POST", "/api/channelSon/saveSonAssistance",
         R"({"channelSonId":"s1","name":"大厅","description":null})"},
        {"delete sub-channel",
         [](ApiService& a, ChannelRepository&) {
             return ignore(ChannelSonApi(a).deleteChannelSon("c1", "s1"));
         },
         "POST", "/api/channelSon/deleteChannelSon", R"({"channelId":"c1","channelSonId":"s1"})"},
        {"create group",
         [](ApiService& a, ChannelRepository&) { return ChannelSonGroupApi(a).createGroup("c1", "闲聊"); },
         "POST", "/api/channelSonGroup/createGroup", R"({"channelId":"c1","name":"闲聊"})"},
        {"create sub-channel, description always null",
         [](ApiService& a, ChannelRepository&) {
             return ChannelSonGroupApi(a).createChannelSon("c1", "g1", "开黑", "voice");
         },
         "POST", "/api/channelSonGroup/createChannelSon",
         R"({"channelId":"c1","groupId":"g1","name":"开黑","description":null,"type":"voice"})"},
        {"delete group",
         [](ApiService& a, ChannelRepository&) {
             return ignore(ChannelSonGroupApi(a).deleteGroup("c1", "g1"));
         },
         "POST", "/api/channelSonGroup/deleteGroup", R"({"channelId":"c1","channelSonGroupId":"g1"})"},
        {"rename group",
         [](ApiService& a, ChannelRepository&) {
             return ChannelSonGroupApi(a).saveGroupAssistance("g1", "新组");
         },
         "POST", "/api/channelSonGroup/saveGroupAssistance", R"({"channelSonGroupId":"g1","name":"新组"})"},
        {"group tree",
         [](ApiService& a, ChannelRepository&) { return ignore(ChannelSonGroupApi(a).getGroupTree("c1")); },
         "GET", "/api/channelSonGroup/getGroupTree/c1", nullptr},
        {"mute the server", [](ApiService& a, ChannelRepository&) { return ChannelMuteApi(a).setMute("c1"); },
         "POST", "/api/channelMute/setMute", R"({"channelId":"c1"})"},
        {"mute a sub-channel",
         [](ApiService& a, ChannelRepository&) {
             return ChannelMuteApi(a).cancelMute("c1", QStringLiteral("s1"));
         },
         "POST", "/api/channelMute/cancelMute", R"({"channelId":"c1","channelSonId":"s1"})"},
        {"clear a sub-channel",
         [](ApiService& a, ChannelRepository&) {
             return ChannelUnreadApi(a).clearChannelSonUnread("c1", "s1");
         },
         "POST", "/api/channelUnread/clearChannelSonUnread", R"({"channelId":"c1","channelSonId":"s1"})"},
    };
}

class ChannelApiTest : public test::ChannelDatabaseTest {
protected:
    ChannelApiTest() { api = &test::provideApiServices(ctx.context(), backend); }

    // Every call of `path` gets this body (none: an answer without a body).
    void answer(const QString& path, std::optional<Json> body) {
        backend.setAnswer(path, body ? FakeAnswer::ok(*body) : FakeAnswer::okWithoutBody());
    }

    test::FakeBackend backend;
    ApiService* api = nullptr;
};

const Json kTreeChannel = parseJson(QByteArray(
    R"({"id":"c1","name":"周末","channelGroups":[{"id":"g1","channelId":"c1","name":"文字","channelSons":[)"
    R"({"id":"s1","groupId":"g1","name":"大厅","type":"text"}]}]})"));

} // namespace

TEST_F(ChannelApiTest, RequestShapes) {
    for (const ShapeCase& c : shapeCases()) {
        SCOPED_TRACE(c.name);
        backend.clearLog();
        backend.clearScripts();
        const QString path = QString::fromUtf8(c.path);
        backend.setHandler(QUrl::fromPercentEncoding(path.mid(4).toUtf8()),
                           [](const test::FakeRequest&) { return FakeAnswer::ok(Json::array()); });
        try {
            runTask(c.call(*api, *repository));
        } catch (const std::exception&) {
            // Some answers do not fit the reader; only the request matters here.
        }
        ASSERT_EQ(backend.requests().size(), 1u);
        const test::FakeRequest& r = backend.last();
        EXPECT_EQ(r.method, QByteArray(c.method));
        EXPECT_EQ(r.rawPath, path);
        if (c.body) {
            EXPECT_EQ(QString::fromUtf8(r.body), QString::fromUtf8(c.body));
        }
    }
}

TEST_F(ChannelApiTest, AnswerShapes) {
    const QString tree = "/channelSonGroup/getGroupTree/c1";
    const QString sonDelete = "/channelSon/deleteChannelSon";
    const QString groupDelete = "/channelSonGroup/deleteGroup";
    const QString sons = "/channelSon/getChannelSonList/c1/text";
    ChannelSonGroupApi groups(*api);
    ChannelSonApi sonApi(*api);
    // The tree is read only from a list.
    for (const std::optional<Json>& body : {std::optional<Json>(Json::object()), std::optional<Json>()}) {
        answer(tree, body);
        EXPECT_TRUE(runTask(groups.getGroupTree("c1")).isEmpty());
    }
    answer(tree, kTreeChannel["channelGroups"]);
    EXPECT_EQ(runTask(groups.getGroupTree("c1")).at(0).channelSons.at(0).name, "大厅");

    // The next sub-channel after a delete: a text, none without a body, a type error otherwise.
    struct Next {
        std::optional<Json> body;
        std::optional<QString> next;
        bool fails;
    } nexts[] = {{Json("22001"), "22001", false},
                 {std::nullopt, std::nullopt, false},
                 {Json(22001), "22001", false},
                 {Json::object(), std::nullopt, true}};
    for (const Next& n : nexts) {
        SCOPED_TRACE(n.body ? dumpJson(*n.body).toStdString() : "no body");
        answer(sonDelete, n.body);
        answer(groupDelete, n.body);
        if (n.fails) {
            EXPECT_THROW(runTask(sonApi.deleteChannelSon("c1", "s1")), JsonError);
            EXPECT_THROW(runTask(groups.deleteGroup("c1", "g1")), JsonError);
        } else {
            EXPECT_EQ(runTask(sonApi.deleteChannelSon("c1", "s1")), n.next);
            EXPECT_EQ(runTask(groups.deleteGroup("c1", "g1")), n.next);
        }
    }

    answer(sons, std::nullopt);
    EXPECT_TRUE(runTask(sonApi.getChannelSonList("c1")).isEmpty());
    answer(sons, Json::object());
    EXPECT_THROW(runTask(sonApi.getChannelSonList("c1")), JsonError);

    ChannelApi channels(*api, *repository);
    answer("/channel/getChannel/c9", std::nullopt);
    EXPECT_FALSE(runTask(channels.getChannel("c9")));
    answer("/channel/getChannelPermissions/c1", std::nullopt);
    EXPECT_FALSE(runTask(channels.getChannelPermissions("c1")));
    answer("/channel/getChannelPermissions/c1", Json::array());
    EXPECT_THROW(runTask(channels.getChannelPermissions("c1")), JsonError);
    answer("/channel/getChannelPermissions/c1", Json{{"channelPowers", {{"edit_channel", true}}}});
    EXPECT_TRUE(runTask(channels.getChannelPermissions("c1"))->hasAnyPower({"edit_channel"}));

    // Without a creation time the settings view takes the context's clock.
    answer("/channel/getChannelInfo/c1",
           Json{{"name", "周末"}, {"isPublic", true}, {"colorPresets", Json::array()}});
    EXPECT_EQ(runTask(channels.getChannelInfo("c1")).createTime, ctx.clock().now());
    answer("/channel/getChannelInfo/c1", std::nullopt);
    EXPECT_THROW(runTask(channels.getChannelInfo("c1")), JsonError);
}

TEST_F(ChannelApiTest, LoadsWriteThroughTheCacheWhoseFailuresNeverFailThem) {
    ChannelApi channels(*api, *repository);
    answer("/channel/getChannel/c1", kTreeChannel);
    ASSERT_TRUE(runTask(channels.getChannel("c1")));
    Json entry = kTreeChannel;
    entry.erase("channelGroups");
    entry["name"] = "新名字";
    answer("/channel/getChannelList", Json::array({entry}));
    ASSERT_EQ(runTask(channels.getChannelList()).size(), 1);
    const std::optional<Channel> cached = runTask(repository->getChannelById("c1"));
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->name, "新名字");
    EXPECT_EQ(cached->channelGroups->size(), 1); // the list entry kept the detail's tree

    // A closed database: the channel still arrives, the cache only prints.
    signedIn = false;
    const std::optional<Channel> loaded = runTask(channels.getChannel("c1"));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, "周末");
    EXPECT_TRUE(diag.contains("保存频道详情失败: "));

    // A body of another shape fails the load and writes nothing.
    answer("/channel/getChannelList", Json::object());
    EXPECT_THROW(runTask(channels.getChannelList()), JsonError);
}

TEST(ChannelApiCache, WithoutACacheInTheContextTheListStillLoads) {
    test::DiagCapture diag;
    test::TestContext ctx;
    test::FakeBackend backend;
    ApiService& api = test::provideApiServices(ctx.context(), backend);
    backend.setAnswer("/channel/getChannelList", FakeAnswer::ok(Json::array({kTreeChannel})));
    EXPECT_EQ(runTask(ChannelApi(api).getChannelList()).size(), 1);
    EXPECT_TRUE(diag.contains("保存频道列表到本地数据库失败: "));
}
