#include "api/user/user_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

Json textList(const QStringList& items) {
    Json list = Json::array();
    for (const QString& item : items)
        list.push_back(item);
    return list;
}

Json bodyObjectOr(const Json& body, Json whenNoData, const char* what) {
    if (carriesNoData(body))
        return whenNoData;
    return requireBodyObject(body, what);
}

} // namespace

QCoro::Task<Json> UserApi::pwdLogin(QString phone, QString password) {
    return m_api.post(QStringLiteral("/user/pwdLogin"), Json{{"phone", phone}, {"password", password}});
}

QCoro::Task<Json> UserApi::smsLogin(QString phone, QString code, std::optional<QString> inviteCode) {
    Json body{{"phone", phone}, {"code", code}};
    if (inviteCode && !inviteCode->isEmpty())
        body["inviteCode"] = *inviteCode;
    return m_api.post(QStringLiteral("/user/smsLogin"), std::move(body));
}

QCoro::Task<> UserApi::logout() {
    return discardBody(m_api.post(QStringLiteral("/user/logout")));
}

QCoro::Task<> UserApi::logOff(QString password) {
    return discardBody(m_api.post(QStringLiteral("/user/logOff"), Json{{"password", password}}));
}

QCoro::Task<> UserApi::updatePassword(QString code, QString confirmPassword, QString password) {
    return discardBody(
        m_api.post(QStringLiteral("/user/updatePassword"),
                   Json{{"password", password}, {"confirmPassword", confirmPassword}, {"code", code}}));
}

QCoro::Task<User> UserApi::getCurrentUserInfo() {
    return readBody(m_api.get(QStringLiteral("/user/getInfo")),
                    [](const Json& body) { return User::fromJson(requireBodyObject(body, "the user")); });
}

QCoro::Task<Json> UserApi::getInfoBySetting() {
    return readBody(m_api.get(QStringLiteral("/user/getInfoBySetting")), [](const Json& body) {
        return bodyObjectOr(body, Json{{"userInfo", Json::object()}, {"badgeList", Json::array()}},
                            "the editable profile");
    });
}

QCoro::Task<Json> UserApi::saveInfo(QString background, QString headPortrait, QString introduction,
                                    QString nickname, QStringList userBadgeIds) {
    Json body{{"nickname", nickname}, {"headPortrait", headPortrait}, {"background", background}};
    if (!introduction.isEmpty())
        body["introduction"] = introduction;
    if (!userBadgeIds.isEmpty())
        body["userBadgeIds"] = textList(userBadgeIds);
    return m_api.post(QStringLiteral("/user/saveInfo"), std::move(body));
}

QCoro::Task<std::vector<UserSearchResult>> UserApi::searchUser(QString searchText) {
    return readBody(m_api.get(QStringLiteral("/user/searchUser"), Json{{"searchText", searchText}}),
                    [](const Json& body) {
                        std::vector<UserSearchResult> out;
                        if (body.is_array())
                            for (const Json& item : body)
                                out.push_back(UserSearchResult::fromJson(item));
                        return out;
                    });
}

QCoro::Task<Json> UserApi::getInviteInfo() {
    return readBody(m_api.get(QStringLiteral("/user/getInviteCode")), [](const Json& body) {
        return bodyObjectOr(body, Json{{"inviteCode", ""}, {"rebate", "0.00"}}, "the invite information");
    });
}

QCoro::Task<PaginationResult<UserSonUser>> UserApi::getSonUsers(PaginationParams paging) {
    return readBody(m_api.get(QStringLiteral("/user/getSonUsers"), paging.toJson()), [](const Json& body) {
        return PaginationResult<UserSonUser>::fromJson(requireBodyObject(body, "the page of invited users"),
                                                       &UserSonUser::fromJson);
    });
}

QCoro::Task<UserInfoResponse> UserApi::getUserInfo(std::optional<QString> channelId, QString userId) {
    Json query{{"userId", userId}};
    if (channelId && !channelId->isEmpty())
        query["channelId"] = *channelId;
    return readBody(
        m_api.get(QStringLiteral("/user/getInfoByUserId"), std::move(query)),
        [](const Json& body) { return UserInfoResponse::fromJson(requireBodyObject(body, "the profile")); });
}

} // namespace orvo
