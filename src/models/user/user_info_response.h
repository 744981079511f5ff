#pragma once

#include "foundation/json.h"
#include "models/channel/channel_role.h"
#include "models/sys/process.h"
#include "models/user.h"
#include "models/user/user_badge.h"

#include <optional>
#include <vector>

namespace orvo {

// Another user's profile as the profile card shows it: the roles are those in the channel named
// in the request, the process what the user is playing or listening to.
struct UserInfoResponse {
    User userInfo;
    std::vector<UserBadge> badgeList;
    std::vector<ChannelRole> channelRoles;
    std::optional<Process> process;

    static UserInfoResponse fromJson(const Json& j);
    Json toJson() const;
};

} // namespace orvo
