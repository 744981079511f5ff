#include "services/user/user_service.h"

#include "app/app_context.h"

namespace orvo {

// Provisional session kept in memory only; the session work replaces it.
UserService::UserService(AppContext& context, QObject* parent) : QObject(parent), m_context(context) {}
UserService::~UserService() = default;

UserService& UserService::instance() { return AppContext::current().get<UserService>(); }

QCoro::Task<> UserService::restore() { co_return; }

std::optional<QString> UserService::getToken() const { return m_token; }

bool UserService::isLoggedIn() const { return m_token && !m_token->isEmpty(); }

std::optional<User> UserService::getCurrentUser() { return m_user; }

std::optional<QString> UserService::getUserId() { return m_userId; }

QCoro::Task<> UserService::saveUserInfo(Json loginAnswer) {
    Json user = loginAnswer.at("user");
    user["token"] = loginAnswer.at("token");
    m_user = User::fromJson(user);
    m_token = m_user->token;
    m_userId = m_user->id;
    emit sessionChanged();
    co_return;
}

QCoro::Task<> UserService::updateUserInfo() { co_return; }

QCoro::Task<> UserService::logout() {
    m_user.reset();
    m_token.reset();
    m_userId.reset();
    emit sessionChanged();
    co_return;
}

} // namespace orvo
