#include "channel_demo.h"
#include "demo_media.h"
#include "dev_backend.h"

#include <QDateTime>
#include <QTimer>

namespace orvo::dev {

namespace {

// A member who writes now and then in one server, in turn in a few of its text sub-channels.
struct Chatter {
    QString serverId;
    QString userId;
    QString nickname;
    QStringList sons;
    QStringList lines;
    int written = 0;
};

constexpr int kIntervalMs = 30000;

std::vector<Chatter> seedChatters() {
    return {
        Chatter{QStringLiteral("20001"),
                QStringLiteral("10002"),
                QStringLiteral("星辰大海"),
                {QStringLiteral("22001"), QStringLiteral("22002")},
                {QStringLiteral("有人上线吗？今晚打几把"), QStringLiteral("我先进语音等你们"),
                 QStringLiteral("缺一个打野，谁来"), QStringLiteral("刚才那局太刺激了！")}},
        Chatter{QStringLiteral("20002"),
                QStringLiteral("10003"),
                QStringLiteral("晚风"),
                {QStringLiteral("22004"), QStringLiteral("22010")},
                {QStringLiteral("冬天前记得囤够木头和肉"), QStringLiteral("新种子：沼泽在出生点旁边"),
                 QStringLiteral("有人一起打蜂后吗"), QStringLiteral("猪王附近建家很方便")}},
    };
}

// An address the client reaches on this backend.
QString address(const DevBackend& backend, const QString& path) {
    if (path.isEmpty() || !path.startsWith(u'/'))
        return path;
    return QStringLiteral("http://127.0.0.1:%1").arg(backend.httpPort()) + path;
}

// The member's next sub-channel that still exists, else any text sub-channel of the server.
DemoSon* nextSon(ChannelState& s, DemoServer& server, const Chatter& chatter) {
    for (qsizetype i = 0; i < chatter.sons.size(); ++i)
        if (DemoSon* son = s.son(server, chatter.sons.at((chatter.written + i) % chatter.sons.size())))
            return son;
    for (DemoGroup& g : server.groups)
        for (DemoSon& son : g.sons)
            if (son.type == QLatin1String("text"))
                return &son;
    return nullptr;
}

// One message of `chatter`: stored as the sub-channel's newest, counted unread for the demo user,
// and pushed with the new counts. Answers the message's push body, or null when the server has
// no text sub-channel left.
Json write(DevBackend& backend, ChannelState& s, Chatter& chatter) {
    DemoServer* server = s.server(chatter.serverId);
    DemoSon* son = server ? nextSon(s, *server, chatter) : nullptr;
    if (!son)
        return nullptr;
    const QString text = chatter.lines.at(chatter.written % chatter.lines.size());
    ++chatter.written;
    son->lastMessage = text;
    ++son->unread;

    const QString avatar =
        demoMediaUrl(backend, QStringLiteral("avatar"), chatter.userId + QStringLiteral(".png"));
    const QString now = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    Json body = Json::object();
    body["id"] = QStringLiteral("cm-%1-%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(chatter.written);
    body["channelSonId"] = son->id;
    body["type"] = "text";
    body["content"] = dumpJsonText(Json::array({Json{{"insert", text.toStdString() + "\n"}}}));
    body["userId"] = chatter.userId;
    body["userNickname"] = chatter.nickname;
    body["userHeadPortrait"] = avatar;
    body["createTime"] = now;
    body["user"] = Json{{"id", chatter.userId}, {"nickname", chatter.nickname}, {"headPortrait", avatar}};
    s.records[son->id].push_back(body);
    body["contentParse"] = text;
    body["channelIcon"] = address(backend, server->icon);
    body["channelName"] = server->name;
    body["unreadCount"] = son->unread;
    body["channelId"] = server->id;

    if (s.isJoined(server->id)) {
        const QString demo = DevBackend::demoUserId();
        backend.push(demo, QStringLiteral("channel_new_msg"), body);
        backend.push(demo, QStringLiteral("channel_son_last_message"),
                     Json{{"channelId", server->id}, {"channelSonId", son->id}, {"lastMessage", text}});
        backend.push(
            demo, QStringLiteral("channel_son_unread"),
            Json{{"channelId", server->id}, {"channelSonId", son->id}, {"unreadCount", son->unread}});
        backend.push(demo, QStringLiteral("channel_unread"),
                     Json{{"channelId", server->id}, {"unreadCount", totalUnread(*server)}});
    }
    return body;
}

} // namespace

void registerChannelChatter(DevBackend& backend, const std::shared_ptr<ChannelState>& state) {
    auto chatters = std::make_shared<std::vector<Chatter>>(seedChatters());

    // Every 30 s while somebody is connected, each member writes once ("--quiet-channels": only
    // when asked, so a demo can be scripted).
    auto* timer = new QTimer(&backend);
    timer->setInterval(kIntervalMs);
    QObject::connect(timer, &QTimer::timeout, &backend, [&backend, state, chatters] {
        if (backend.pushConnections() == 0)
            return;
        for (Chatter& chatter : *chatters)
            write(backend, *state, chatter);
    });
    if (!backend.flag(QStringLiteral("--quiet-channels")))
        timer->start();

    // POST /dev/push-demo {"kind": "channel", "channelId"?}: the members write at once (only the
    // one of that server when given).
    backend.addPushDemo(QStringLiteral("channel"), [&backend, state, chatters](const DevRequest& r) {
        const QString only = readIdText(r.json(), "channelId");
        Json sent = Json::array();
        for (Chatter& chatter : *chatters)
            if (only.isEmpty() || chatter.serverId == only)
                if (Json body = write(backend, *state, chatter); !body.is_null())
                    sent.push_back(std::move(body));
        if (sent.empty())
            return fail(400, QStringLiteral("只有 20001 和 20002 有成员在说话（且要有文字频道）"));
        return ok(Json{{"sent", sent}, {"connections", backend.pushConnections()}});
    });
}

} // namespace orvo::dev
