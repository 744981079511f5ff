#include "services/user/user_service.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "foundation/preferences.h"
#include "os/secret_store.h"
#include "services/api_service.h"
#include "services/user/session_hooks.h"
#include "services/user/texts.h"
#include "widgets/toast_manager.h"

#include <QPointer>

namespace orvo {

namespace {

const QString kUserInfoKey = QStringLiteral("user_info");
const QString kTokenKey = QStringLiteral("user_token");

QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

UserService::UserService(AppContext& context, QObject* parent)
    : QObject(parent), m_context(context), m_noHooks(std::make_unique<SessionHooks>()) {}
UserService::~UserService() = default;

UserService& UserService::instance() {
    return AppContext::current().get<UserService>();
}

QCoro::Task<> UserService::restore() {
    const SessionGuard<UserService> guard(this, m_context.session());
    std::optional<QString> token = co_await m_context.get<SecretStore>().read(kTokenKey);
    if (guard) // a sign-in meanwhile holds its own token
        m_token = std::move(token);
}

SessionHooks& UserService::hooks() {
    if (auto* registered = m_context.find<SessionHooks>())
        return *registered;
    return *m_noHooks;
}

std::optional<QString> UserService::getToken() const {
    return m_token;
}

bool UserService::isLoggedIn() const {
    return m_token && !m_token->isEmpty();
}

std::optional<User> UserService::getCurrentUser() {
    if (m_user)
        return m_user;
    const QVariant stored = m_context.preferences().value(kUserInfoKey);
    if (!stored.isValid() || stored.toString().isEmpty())
        return std::nullopt;
    try {
        User user = User::fromJson(parseJson(stored.toString()), m_context.clock().now());
        user.token.clear();
        m_user = user;
        return m_user;
    } catch (const std::exception& e) {
        diag(texts::kUserInfoUnreadable + errorText(e));
        return std::nullopt;
    }
}

std::optional<QString> UserService::getUserId() {
    if (m_userId)
        return m_userId;
    if (auto user = getCurrentUser())
        m_userId = user->id;
    return m_userId;
}

void UserService::storeUser(const User& user) {
    User stored = user;
    stored.token.clear(); // the token lives only in the secret store
    m_context.preferences().setValue(kUserInfoKey, dumpJsonText(stored.toJson()));
}

QCoro::Task<> UserService::saveUserInfo(Json loginAnswer) {
    Json record = requireObject(loginAnswer, "user");
    const QString token = requireString(loginAnswer, "token");
    record["token"] = token;
    const User user = User::fromJson(record, m_context.clock().now());

    // The token first: a sign-in whose token cannot be stored leaves no session half set.
    QPointer<UserService> self(this);
    co_await m_context.get<SecretStore>().write(kTokenKey, token);
    if (!self)
        co_return;
    m_user = user;
    m_token = token;
    m_userId = user.id;
    m_context.session().advance();
    // Each step below belongs to this sign-in: a sign-out (or another sign-in) meanwhile ends it.
    const SessionGuard<UserService> guard(this, m_context.session());
    storeUser(user);
    emit sessionChanged();
    emit userChanged();

    SessionHooks& hooks = this->hooks();
    try {
        co_await hooks.openDatabase(user.id);
    } catch (const std::exception& e) {
        // Signed in without the local cache: lists load from the server instead.
        diag(texts::kDatabaseOpenFailed + errorText(e));
    }
    if (!guard)
        co_return;
    hooks.connectPush();
    co_await hooks.initOnlinePlay();
    if (!guard)
        co_return;
    fireAndForget(hooks.startProcessMonitor(), texts::kProcessMonitorFailed);
}

QCoro::Task<> UserService::updateUserInfo() {
    const SessionGuard<UserService> guard(this, m_context.session());
    const Json body = co_await m_context.get<ApiService>().get(QStringLiteral("/user/getInfo"));
    User user = User::fromJson(body, m_context.clock().now());
    if (!guard)
        co_return; // the record of a session that has ended, or of the user before this one
    user.token = m_token.value_or(QString());
    m_user = user;
    m_userId = user.id;
    storeUser(user);
    emit userChanged();
}

QCoro::Task<> UserService::logout() {
    AppContext* context = &m_context; // outlives this service
    SessionHooks& hooks = this->hooks();
    auto report = [](const char* step, const std::exception& e) {
        diag(texts::kLogoutStepFailed + QLatin1String(step) + QStringLiteral(": ") + errorText(e));
    };
    // The game room is left first, with this user's token and over this user's push connection.
    const SessionIdentity::Ticket signedIn = context->session().ticket();
    QPointer<UserService> self(this);
    co_await hooks.endOnlinePlay();
    // A sign-out that the leave's own answer caused (a 401) has ended this session already.
    if (!self || !context->session().isCurrent(signedIn))
        co_return;
    try {
        hooks.disconnectPush();
    } catch (const std::exception& e) {
        report("push", e);
    }
    // The session ends here, before the first await: nothing started under it lands any more,
    // and nothing started from now on is sent with its token.
    m_user.reset();
    m_token.reset();
    m_userId.reset();
    context->session().advance();
    const SessionGuard<UserService> guard(this, context->session());
    try {
        hooks.stopProcessMonitor();
    } catch (const std::exception& e) {
        report("process monitor", e);
    }
    try {
        hooks.clearUserState();
    } catch (const std::exception& e) {
        report("user state", e);
    }
    try {
        co_await hooks.closeDatabase();
    } catch (const std::exception& e) {
        report("database", e);
    }
    // A sign-in while the database closed owns the stores from here on.
    if (!guard)
        co_return;
    try {
        context->preferences().remove(kUserInfoKey);
    } catch (const std::exception& e) {
        report("user_info", e);
    }
    const bool forgotten = co_await removeToken();
    if (!guard)
        co_return;
    if (!forgotten)
        ToastManager::showError(texts::kTokenNotForgotten);
    emit sessionChanged();
    emit userChanged();
}

QCoro::Task<bool> UserService::removeToken() {
    AppContext* context = &m_context;
    const SessionGuard<UserService> guard(this, context->session());
    // A keyring that refuses once is asked once more: a token left behind signs the user back in
    // at the next start.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        try {
            co_await context->get<SecretStore>().remove(kTokenKey);
            co_return true;
        } catch (const std::exception& e) {
            diag(texts::kLogoutStepFailed + QStringLiteral("user_token: ") + errorText(e));
        }
        if (!guard)
            co_return true; // a new sign-in has stored its own token
    }
    co_return false;
}

} // namespace orvo
