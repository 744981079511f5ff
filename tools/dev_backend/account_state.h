#pragma once

// The state of the development backend's account area: the demo account and the community of
// users around it, with their profiles, friends, friend requests and blacklists. One state for
// every route that answers users, so a profile, a search result and a friend card agree.
#include "demo_media.h"
#include "dev_backend.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace orvo::dev {

struct FriendAskRecord {
    QString id, from, to, state, content, createTime;
};

struct BlacklistEntry {
    QString id, owner, blocked, createTime;
};

inline qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}
inline QString isoNow() {
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
}
inline QString isoDaysAgo(int days, int hour = 20) {
    return QDateTime(QDate::currentDate().addDays(-days), QTime(hour, (days * 7) % 60))
        .toString(Qt::ISODateWithMs);
}
inline QString introDocument(const QString& text) {
    return dumpJsonText(Json::array({Json{{"insert", text + "\n"}}}));
}

struct Profile {
    QString id, phone, nickname, tagNumber, headPortrait, background, introduction, inviteCode;
    QString createTime, updateTime;
    bool online = false;
    QString nicknameCode() const { return nickname + "#" + tagNumber; }
};

struct OwnedBadge {
    QString id, badgeId, title, introduction, createTime;
};

struct SmsCode {
    QString code;
    qint64 sentAt = 0;
};

struct AccountState {
    DevBackend* backend = nullptr;
    QHash<QString, Profile> profiles;
    QStringList otherUsers; // ids of the demo community, in display order
    std::vector<OwnedBadge> badges;
    QStringList wornBadgeIds;                          // badge ids, in the order they were put on
    QHash<QString, SmsCode> smsCodes;                  // purpose + ":" + phone
    QHash<QString, std::pair<double, qint64>> puzzles; // token → (gap x, created)
    QHash<QString, qint64> solvedCaptchas;             // token → solved at
    std::vector<Json> sonUsers;
    std::vector<Json> rebates;
    double balance = 128.5;
    double rebateTotal = 0;
    QHash<QString, double> openRecharges; // order number → amount
    // The friend area: who is whose friend, the requests, the blacklists.
    QHash<QString, QStringList> friends; // user id → friend ids, newest first
    std::vector<FriendAskRecord> asks;   // oldest first
    std::vector<BlacklistEntry> blacklist;
    int nextId = 1;
    QString newId(const char* prefix) { return QString::fromLatin1(prefix) + QString::number(nextId++); }

    // A stored picture path ("avatar/10001.png") as the address of that demo picture.
    QString mediaUrl(const QString& path) const {
        if (path.isEmpty() || path.startsWith(QLatin1String("http")))
            return path;
        return demoMediaUrl(*backend, path.section(u'/', 0, 0), path.section(u'/', 1));
    }
    // The profile of `id`; a user another area made up (a server's member, a room's player) keeps
    // the name and picture that area gave him.
    Profile& profile(const QString& id) {
        if (!profiles.contains(id)) {
            const Json known = backend ? backend->users().value(id) : Json();
            const QString picture = readString(known, "headPortrait").remove(QStringLiteral("/dev/media/"));
            profiles.insert(id, Profile{id, "", readString(known, "nickname", QStringLiteral("欧沃玩家")),
                                        readString(known, "tagNumber", id.right(4)),
                                        picture.isEmpty() ? QString("avatar/" + id + ".png") : picture,
                                        "banner/" + id + ".png", "", "", isoNow(), isoNow(),
                                        readBool(known, "online", true)});
        }
        return profiles[id];
    }
};

using AuthedHandler = std::function<DevReply(const DevRequest&, const QString& userId)>;

// Runs `handler` for signed-in callers only.
inline DevHandler authed(const std::shared_ptr<AccountState>& s, AuthedHandler handler) {
    return [s, handler](const DevRequest& r) {
        const QString userId = s->backend->userForToken(r.token);
        if (userId.isEmpty())
            return fail(401, QStringLiteral("登录已过期，请重新登录"));
        return handler(r, userId);
    };
}

// Friends, friend requests and blacklists (routes_friends.cpp): seeds the demo user's friends,
// requests and blocked users and registers their endpoints.
void registerFriendRoutes(DevBackend& backend, const std::shared_ptr<AccountState>& state);
// Conversations and their messages (routes_conversations.cpp): seeds the demo user's
// conversations, a bot friend who answers, and the push-demo kinds "chat" and "session_unread".
void registerConversationRoutes(DevBackend& backend, const std::shared_ptr<AccountState>& state);

} // namespace orvo::dev
