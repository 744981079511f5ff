#pragma once

#include "models/user.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <optional>

namespace orvo {

class AppContext;

// The signed-in session: token, current user and user id, kept across restarts.
// `restore()` runs once at start-up (it reads the protected token); afterwards every reader is
// immediate. `sessionChanged` fires after sign-in and after sign-out.
class UserService : public QObject {
    Q_OBJECT
public:
    explicit UserService(AppContext& context, QObject* parent = nullptr);
    ~UserService() override;
    static UserService& instance();

    QCoro::Task<> restore();

    std::optional<QString> getToken() const;
    bool isLoggedIn() const;
    std::optional<User> getCurrentUser();
    std::optional<QString> getUserId();

    QCoro::Task<> saveUserInfo(Json loginAnswer);
    QCoro::Task<> updateUserInfo();
    QCoro::Task<> logout();

signals:
    void sessionChanged();

private:
    AppContext& m_context;
    std::optional<User> m_user;
    std::optional<QString> m_token;
    std::optional<QString> m_userId;
};

} // namespace orvo
