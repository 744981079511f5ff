#include "models/chat/invite_contents.h"

#include "foundation/json.h"

#include <cmath>
#include <limits>

namespace orvo {

namespace {

Json objectOf(const QString& content) {
    try {
        Json j = parseJson(content);
        if (j.is_object())
            return j;
    } catch (const std::exception&) {
    }
    return Json::object();
}

QString textOf(const Json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

qint64 integerOf(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end())
        return 0;
    if (it->is_number_integer())
        return it->get<qint64>();
    if (it->is_number_unsigned())
        return it->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())
                   ? 0
                   : qint64(it->get<std::uint64_t>());
    return 0;
}

// The value's text form read as a whole number: 12, "12" and 12.0 give 12; "12a", 1.5 and others 0.
qint64 wholeNumberOf(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end())
        return 0;
    if (it->is_number_integer() || it->is_number_unsigned())
        return integerOf(j, key);
    QString text;
    if (it->is_string())
        text = QString::fromStdString(it->get<std::string>());
    else if (it->is_number_float() && it->get<double>() == std::trunc(it->get<double>()) &&
             std::abs(it->get<double>()) < 9e15)
        return qint64(it->get<double>());
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace

ChannelInviteContent ChannelInviteContent::read(const QString& content) {
    const Json j = objectOf(content);
    ChannelInviteContent c;
    c.channelIcon = textOf(j, "channelIcon");
    c.channelName = textOf(j, "channelName");
    c.channelUserNum = wholeNumberOf(j, "channelUserNum");
    const auto join = j.find("isJoin");
    c.isJoin = join != j.end() && join->is_boolean() && join->get<bool>();
    c.inviteCode = textOf(j, "inviteCode");
    c.expireTime = textOf(j, "expireTime");
    return c;
}

GameInviteContent GameInviteContent::read(const QString& content) {
    const Json j = objectOf(content);
    GameInviteContent c;
    c.gameIcon = textOf(j, "gameIcon");
    c.gameName = textOf(j, "gameName");
    c.gameRoomName = textOf(j, "gameRoomName");
    c.roomNo = textOf(j, "roomNo");
    c.nodeName = textOf(j, "nodeName");
    c.maxHeadcount = integerOf(j, "maxHeadcount");
    c.joinUserTotal = integerOf(j, "joinUserTotal");
    c.nickname = textOf(j, "nickname");
    c.headPortrait = textOf(j, "headPortrait");
    c.roomShareCode = textOf(j, "roomShareCode");
    return c;
}

} // namespace orvo
