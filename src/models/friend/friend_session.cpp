#include "models/friend/friend_session.h"

namespace orvo {

FriendSession FriendSession::fromJson(const Json& j) {
    FriendSession s;
    s.id = readString(j, "id");
    return s;
}

} // namespace orvo
