#include "models/user.h"

#include "foundation/iso_date_time.h"

namespace orvo {

namespace {

QDateTime readTime(const Json& j, const char* key, const QDateTime& fallback) {
    const auto text = readOptString(j, key);
    if (!text)
        return fallback;
    auto parsed = parseIsoDateTime(*text);
    if (!parsed)
        throw JsonError(key, "is not an ISO-8601 time: \"" + text->left(40).toStdString() + "\"");
    return *parsed;
}

} // namespace

User User::fromJson(const Json& j, const QDateTime& now) {
    if (!j.is_object())
        throw JsonError("", std::string("a user record must be an object, not ") + j.type_name());
    User u;
    u.id = readString(j, "id");
    u.phone = readString(j, "phone");
    u.nickname = readString(j, "nickname");
    u.nicknameCode = readString(j, "nicknameCode");
    u.headPortrait = readString(j, "headPortrait");
    u.background = readString(j, "background");
    u.introduction = readString(j, "introduction");
    u.state = readString(j, "state");
    u.inviteCode = readString(j, "inviteCode");
    u.token = readString(j, "token");
    u.createTime = readTime(j, "createTime", now);
    u.updateTime = readTime(j, "updateTime", now);
    u.isOnline = readBool(j, "isOnline");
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
