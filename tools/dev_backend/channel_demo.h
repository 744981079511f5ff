#pragma once

#include "foundation/json.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace orvo::dev {

class DevBackend;
struct DevReply;

// What the demo user is in a server; his powers follow from it once he has joined.
enum class DemoRole {
    Owner,  // every power
    Admin,  // edits the server and its roles, deletes nothing
    Member, // writes and invites where the server lets members
};

struct DemoSon {
    QString id;
    QString name;
    QString type; // "text" or "voice"
    QString lastMessage;
    QString description;
    int unread = 0;
    bool muted = false;
    QStringList rtcUsers;       // who sits in a voice sub-channel
    bool membersWrite = false;  // "add_message" for plain members
    bool membersInvite = false; // "create_invite" for plain members
};

struct DemoGroup {
    QString id;
    QString name;
    std::vector<DemoSon> sons;
};

struct DemoInviteRecord {
    QString id;
    QString userId;
    QString joinTime;
    bool isInChannel = true;
    QString activeTime; // empty: never active
};

struct DemoInvite {
    QString id;
    QString code;
    QString channelSonId;
    QString expireTime;
    QString createTime;
    QString userId; // who made it
    bool disabled = false;
    std::vector<DemoInviteRecord> records;
};

struct DemoServer {
    QString id;
    QString name;
    QString icon; // a demo picture's "/dev/media/…" path, or empty: the client shows the first character
    QString background; // a demo picture's "/dev/media/…" path
    QString introduce;
    QString defaultNotice;
    QString defaultChannel;
    QString defaultWelcomeChannel;
    QString inviteCode;
    QString backgroundColorId = QStringLiteral("cp-1");
    QString createUser;
    QString createTime;
    int level = 1;
    int helpNum = 0;
    bool isShowLevel = true;
    bool isPublic = true;
    bool muted = false;
    DemoRole role = DemoRole::Member;
    std::vector<DemoGroup> groups;
    std::vector<Json> badges;
    // On the recommended list: its card's colours as the list sends them (a list of texts, one
    // text of comma-separated texts; null: those of its chosen preset, if any), font colour and
    // counts.
    bool recommended = false;
    Json hotColors = nullptr;
    QString hotFontColor;
    int members = 0;
    int online = 0;
    std::vector<DemoInvite> invites;
};

// The servers of the demo community, and which of them the demo user has joined.
struct ChannelState {
    std::vector<DemoServer> servers;
    QSet<QString> joined;
    QHash<QString, QString> inviteCodes;       // code → server id
    QHash<QString, std::vector<Json>> records; // sub-channel id → its messages, oldest first
    QHash<QString, QStringList> memberUserIds; // server id → the user ids of its members
    QHash<QString, QString> memberNames;       // user id → nickname, of every server's members
    int nextId = 30001;

    QString newId() { return QString::number(nextId++); }
    DemoServer* server(const QString& id);
    DemoGroup* group(DemoServer& server, const QString& groupId);
    // The sub-channel and, when asked, the group holding it.
    DemoSon* son(DemoServer& server, const QString& sonId, DemoGroup** holder = nullptr);
    bool isJoined(const QString& serverId) const { return joined.contains(serverId); }
};

void seedChannels(ChannelState& s);
// The recommended servers: some of the seeded ones and several the demo user has not joined.
void seedHotServers(ChannelState& s);
// A code per server, an expired and a voided one for the first server, with accept records.
void seedInvites(ChannelState& s);
DemoInvite* findInvite(ChannelState& s, const QString& code, DemoServer** holder = nullptr);
bool isUsableInvite(const DemoInvite& invite);

int totalUnread(const DemoServer& server);
QString firstSon(const DemoServer& server);
// The server's default sub-channel when it still exists, else its first one.
QString openingSon(DemoServer& server);

// Records as the API sends them (media still as "/dev/media/…" paths).
Json sonJson(const DemoGroup& group, const DemoSon& son);
Json groupJson(const DemoServer& server, const DemoGroup& group);
Json serverJson(const DemoServer& server, bool joined);
Json channelInfoJson(const DemoServer& server);
// The card gradients every server offers, the one table of the settings and the recommended list;
// their colour texts are "#RRGGBB".
const Json& colorPresetsJson();
// The preset with `id`, or null.
const Json* findColorPreset(const QString& id);
// The demo user's powers: none in a server he has not joined.
Json permissionsJson(const DemoServer& server, bool joined);
bool hasPower(const DemoServer& server, bool joined, const QString& key);
// The answer to a change the demo user has no power for.
DevReply noPower();

// The sub-channel and group endpoints; the scripted member and POST "/dev/push-demo" kind "channel".
void registerChannelTreeRoutes(DevBackend& backend, const std::shared_ptr<ChannelState>& state);
void registerInviteRoutes(DevBackend& backend, const std::shared_ptr<ChannelState>& state);
void registerChannelChatter(DevBackend& backend, const std::shared_ptr<ChannelState>& state);
// The servers' members and roles, the role and override editors' endpoints, and the messages of
// the text sub-channels.
void registerChannelMemberRoutes(DevBackend& backend, const std::shared_ptr<ChannelState>& state);
void registerChannelMessageRoutes(DevBackend& backend, const std::shared_ptr<ChannelState>& state);
// The seeded history of the text sub-channels, written by the servers' members (so after the
// member routes): conversations over the last days with pictures, notices and a room invitation.
void seedChannelHistory(ChannelState& state);
// A stored message as the API sends it; `user` null leaves the author record out.
Json channelRecordJson(const QString& id, const QString& sonId, const QString& type, const QString& content,
                       const QString& userId, const QString& nickname, const QString& avatar,
                       const QString& createTime);

// The three server templates (groups of text and voice sub-channels) and
// "/channelTemplate/getTemplate".
Json demoTemplates();
void registerChannelTemplateRoutes(DevBackend& backend);
// "/channelHot/getChannelHostList", filtered by "keyword".
void registerChannelHotRoutes(DevBackend& backend, const std::shared_ptr<ChannelState>& state);

} // namespace orvo::dev
