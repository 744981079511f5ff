#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace orvo {

class AppContext;

// What the push connection, the local database and the loopback server ask of the session.
// Production reads the context's UserService at every call; tests hand in a fixed session.
struct SessionSource {
    std::function<bool()> isLoggedIn;
    std::function<std::optional<QString>()> token;
    std::function<std::optional<QString>()> userId;

    // Reads `UserService` from the context at each call; no UserService counts as signed out.
    static SessionSource fromUserService(AppContext& context);
    // A session that never changes (tools and tests); an empty or absent token is signed out.
    static SessionSource fixed(std::optional<QString> token, std::optional<QString> userId);
};

} // namespace orvo
