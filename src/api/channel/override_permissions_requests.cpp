#include "api/channel/override_permissions_requests.h"

#include "api/channel/json_list.h"
#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<ChannelSonGroupPermissionsModel> readEntries(const Json& body) {
    return readJsonList<ChannelSonGroupPermissionsModel>(body, "the permission entries");
}

ChannelSonRoleUserResult readRolesUsers(const Json& body) {
    if (body.is_boolean())
        return {};
    return ChannelSonRoleUserResult::fromJson(requireBodyObject(body, "the roles and members"));
}

} // namespace

QCoro::Task<QList<ChannelSonGroupPermissionsModel>>
OverridePermissionsRequests::getSonPermissions(const QString& targetId) const {
    return readBody(api.get(family + QStringLiteral("/getSonPermissions/") + apiPathSegment(targetId)),
                    &readEntries);
}

QCoro::Task<> OverridePermissionsRequests::saveSonPermissions(const QString& targetId, Json entries) const {
    return discardBody(api.post(family + QStringLiteral("/saveSonPermissions/") + apiPathSegment(targetId),
                                std::move(entries)));
}

QCoro::Task<ChannelSonRoleUserResult>
OverridePermissionsRequests::getRolesUsers(const QString& targetId, const std::optional<QString>& keyword,
                                           const PaginationParams& pagination) const {
    Json query = pagination.toJson();
    query[targetKey.toStdString()] = targetId;
    if (keyword && !keyword->isEmpty())
        query["keyword"] = *keyword;
    return readBody(api.get(family + QStringLiteral("/getRolesUsers"), std::move(query)), &readRolesUsers);
}

} // namespace orvo
