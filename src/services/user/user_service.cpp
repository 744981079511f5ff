#include "services/user/user_service.h"

#include "app/app_context.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "foundation/preferences.h"
#include "os/secret_store.h"
#include "services/api_service.h"
#include "services/user/session_hooks.h"
#include "services/user/texts.h"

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
    QPointer<UserService> self(this);
    std::optional<QString> token = co_await m_context.get<SecretStore>().read(kTokenKey);
    if (self)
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
    QPointer<UserService> self(this);
    Json record = requireObject(loginAnswer, "user");
    const QString token = requireString(loginAnswer, "token");
    record["token"] = token;
    const User user = User::fromJson(record, m_context.clock().now());

    // The token first: a sign-in whose token cannot be stored leaves no session half set.
    co_await m_context.get<SecretStore>().write(kTokenKey, token);
    if (!self)
        co_return;
    m_user = user;
    m_token = token;
    m_userId = user.id;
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
    hooks.connectPush();
    co_await hooks.initOnlinePlay();
    co_await hooks.startProcessMonitor();
}

QCoro::Task<> UserService::updateUserInfo() {
    QPointer<UserService> self(this);
    const Json body = co_await m_context.get<ApiService>().get(QStringLiteral("/user/getInfo"));
    User user = User::fromJson(body, m_context.clock().now());
    if (!self)
        co_return;
    user.token = m_token.value_or(QString());
    m_user = user;
    m_userId = user.id;
    storeUser(user);
    emit userChanged();
}

QCoro::Task<> UserService::logout() {
    QPointer<UserService> self(this);
    AppContext* context = &m_context; // outlives this service
    SessionHooks& hooks = this->hooks();
    auto report = [](const char* step, const std::exception& e) {
        diag(texts::kLogoutStepFailed + QLatin1String(step) + QStringLiteral(": ") + errorText(e));
    };
    try {
        hooks.disconnectPush();
    } catch (const std::exception& e) {
        report("push", e);
    }
    try {
        co_await hooks.closeDatabase();
    } catch (const std::exception& e) {
        report("database", e);
    }
    try {
        context->preferences().remove(kUserInfoKey);
    } catch (const std::exception& e) {
        report("user_info", e);
    }
    try {
        co_await context->get<SecretStore>().remove(kTokenKey);
    } catch (const std::exception& e) {
        report("user_token", e);
    }
    if (self) {
        m_user.reset();
        m_token.reset();
        m_userId.reset();
    }
    try {
        hooks.stopProcessMonitor();
    } catch (const std::exception& e) {
        report("process monitor", e);
    }
    if (self) {
        emit sessionChanged();
        emit userChanged();
    }
}

} // namespace orvo
