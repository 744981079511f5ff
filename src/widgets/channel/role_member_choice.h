#pragma once

#include "models/channel/channel_role.h"
#include "models/channel/channel_son_role_user.h"

#include <optional>

namespace orvo {

// What the role and member picker offers and reports: exactly one of a role and a member.
struct RoleMemberChoice {
    std::optional<ChannelRole> role;
    std::optional<ChannelSonRoleUser> member;

    // The key of the override entry it makes: the role's id, else the member's id.
    QString key() const { return role ? role->id.value_or(QString()) : member ? member->id : QString(); }
};

} // namespace orvo
