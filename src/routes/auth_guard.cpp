#include "routes/auth_guard.h"

#include "services/user/user_service.h"

namespace orvo {

namespace {

const std::vector<PublicPath> kPublicPaths = {
    {"/login", true, false},
    {"/register", true, false},
    {"/forget-password", true, false},
    {"/invite", false, true},
};

const PublicPath* publicPathOf(const QString& path) {
    for (const PublicPath& p : kPublicPaths) {
        const QString text = QString::fromUtf8(p.path);
        if (p.prefix ? path.startsWith(text + u'/') : path == text)
            return &p;
    }
    return nullptr;
}

} // namespace

const std::vector<PublicPath>& AuthGuard::publicPaths() {
    return kPublicPaths;
}

std::optional<QString> AuthGuard::guard(const RouteState& state) {
    const bool signedIn = UserService::instance().isLoggedIn();
    const PublicPath* pub = publicPathOf(state.path);
    if (signedIn && pub && pub->shouldRedirect)
        return QString::fromUtf8(kHomeLocation);
    if (signedIn || pub)
        return std::nullopt;
    return QString::fromUtf8(kLoginLocation);
}

} // namespace orvo
