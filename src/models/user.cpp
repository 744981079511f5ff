#include "models/user.h"

#include "foundation/iso_time.h"

namespace orvo {

namespace {

QString text(const Json& v, const char* key) {
    if (v.is_null())
        return {};
    if (!v.is_string())
        throw JsonError(key, std::string("should be a text but is ") + v.type_name());
    return QString::fromStdString(v.get_ref<const std::string&>());
}

QDateTime time(const Json& v, const char* key, const QDateTime& fallback) {
    if (v.is_null())
        return fallback;
    const QString t = text(v, key);
    auto parsed = tryParseIsoDateTime(t);
    if (!parsed)
        throw JsonError(key, "is not an ISO-8601 time: \"" + t.left(40).toStdString() + "\"");
    return *parsed;
}

} // namespace

User User::fromJson(const Json& j, const QDateTime& now) {
    if (!j.is_object())
        throw JsonError("", std::string("a user record must be an object, not ") + j.type_name());
    User u;
    bool hasCreate = false, hasUpdate = false;
    // One pass over the record (answers carry thousands of them); unknown keys are ignored.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const Json& v = it.value();
        switch (k.size()) {
        case 2:
            if (k == "id")
                u.id = text(v, "id");
            break;
        case 5:
            if (k == "phone")
                u.phone = text(v, "phone");
            else if (k == "state")
                u.state = text(v, "state");
            else if (k == "token")
                u.token = text(v, "token");
            break;
        case 8:
            if (k == "nickname") {
                u.nickname = text(v, "nickname");
            } else if (k == "isOnline") {
                if (!v.is_null() && !v.is_boolean())
                    throw JsonError("isOnline",
                                    std::string("should be a truth value but is ") + v.type_name());
                u.isOnline = v.is_boolean() && v.get<bool>();
            }
            break;
        case 10:
            if (k == "background") {
                u.background = text(v, "background");
            } else if (k == "inviteCode") {
                u.inviteCode = text(v, "inviteCode");
            } else if (k == "createTime") {
                u.createTime = time(v, "createTime", now);
                hasCreate = true;
            } else if (k == "updateTime") {
                u.updateTime = time(v, "updateTime", now);
                hasUpdate = true;
            }
            break;
        case 12:
            if (k == "nicknameCode")
                u.nicknameCode = text(v, "nicknameCode");
            else if (k == "headPortrait")
                u.headPortrait = text(v, "headPortrait");
            else if (k == "introduction")
                u.introduction = text(v, "introduction");
            break;
        default:
            break;
        }
    }
    if (!hasCreate)
        u.createTime = now;
    if (!hasUpdate)
        u.updateTime = now;
    return u;
}

Json User::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["phone"] = phone;
    j["nickname"] = nickname;
    j["nicknameCode"] = nicknameCode;
    j["headPortrait"] = headPortrait;
    j["background"] = background;
    j["introduction"] = introduction;
    j["state"] = state;
    j["inviteCode"] = inviteCode;
    j["token"] = token;
    j["createTime"] = formatIsoDateTime(createTime);
    j["updateTime"] = formatIsoDateTime(updateTime);
    j["isOnline"] = isOnline;
    return j;
}

} // namespace orvo
