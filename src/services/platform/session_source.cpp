#include "services/platform/session_source.h"

#include "app/app_context.h"
#include "services/user/user_service.h"

namespace orvo {

SessionSource SessionSource::fromUserService(AppContext& context) {
    AppContext* ctx = &context;
    SessionSource s;
    s.isLoggedIn = [ctx] {
        auto* user = ctx->find<UserService>();
        return user && user->isLoggedIn();
    };
    s.token = [ctx]() -> std::optional<QString> {
        auto* user = ctx->find<UserService>();
        return user ? user->getToken() : std::nullopt;
    };
    s.userId = [ctx]() -> std::optional<QString> {
        auto* user = ctx->find<UserService>();
        return user ? user->getUserId() : std::nullopt;
    };
    return s;
}

SessionSource SessionSource::fixed(std::optional<QString> token, std::optional<QString> userId) {
    SessionSource s;
    s.isLoggedIn = [token] { return token && !token->isEmpty(); };
    s.token = [token] { return token; };
    s.userId = [userId] { return userId; };
    return s;
}

} // namespace orvo
