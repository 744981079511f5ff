#pragma once

#include "foundation/json.h"
#include "models/friend/user_search_result.h"
#include "models/pagination_params.h"
#include "models/pagination_result.h"
#include "models/user.h"
#include "models/user/user_info_response.h"
#include "models/user/user_son_user.h"

#include <QCoro/QCoroTask>
#include <QStringList>
#include <optional>
#include <vector>

namespace orvo {

class ApiService;

// The account resource: sign-in and sign-out, profile, password, invite information and the
// user search. Created by its users around the shared ApiService. No operation catches: API
// failures arrive as the API client raises them (its toast already shown), a body of the
// wrong shape as a JsonError.
class UserApi {
public:
    explicit UserApi(ApiService& api) : m_api(api) {}

    // The login answer {"user", "token"} unchanged.
    QCoro::Task<Json> pwdLogin(QString phone, QString password);
    // "inviteCode" goes out only when one is given and not empty.
    QCoro::Task<Json> smsLogin(QString phone, QString code, std::optional<QString> inviteCode = std::nullopt);
    QCoro::Task<> logout();
    // Deletes the account.
    QCoro::Task<> logOff(QString password);
    QCoro::Task<> updatePassword(QString code, QString confirmPassword, QString password);
    QCoro::Task<User> getCurrentUserInfo();
    // {"userInfo", "badgeList"}; {"userInfo": {}, "badgeList": []} when the answer has no data.
    QCoro::Task<Json> getInfoBySetting();
    // "introduction" only when not empty, "userBadgeIds" only when the list is not empty.
    QCoro::Task<Json> saveInfo(QString background, QString headPortrait, QString introduction,
                               QString nickname, QStringList userBadgeIds);
    // An empty list for any body that is not a list.
    QCoro::Task<std::vector<UserSearchResult>> searchUser(QString searchText);
    // {"inviteCode", "rebate"}; {"inviteCode": "", "rebate": "0.00"} when the answer has no data.
    QCoro::Task<Json> getInviteInfo();
    QCoro::Task<PaginationResult<UserSonUser>> getSonUsers(PaginationParams paging);
    // "channelId" only when one is given and not empty.
    QCoro::Task<UserInfoResponse> getUserInfo(std::optional<QString> channelId, QString userId);

private:
    ApiService& m_api;
};

} // namespace orvo
