#pragma once

#include "foundation/router/route.h"

#include <optional>

namespace orvo {

// Where a signed-in user lands: the online friends tab.
inline constexpr const char* kHomeLocation = "/friend/friend-info/online";
inline constexpr const char* kLoginLocation = "/login";

// A location open without a session. `shouldRedirect`: a signed-in user is sent home from it.
struct PublicPath {
    const char* path;
    bool shouldRedirect;
    bool prefix; // matches every path that begins with `path` + "/", not the path itself
};

// The router's top-level redirect: signed-out users go to the login page, signed-in users away
// from the login pages. Synchronous: the session's token is read once at start-up, so
// `UserService::isLoggedIn` answers at once.
class AuthGuard {
public:
    static std::optional<QString> guard(const RouteState& state);
    // In the order they are tried.
    static const std::vector<PublicPath>& publicPaths();
};

} // namespace orvo
