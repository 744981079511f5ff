#pragma once

#include "models/user.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <memory>
#include <optional>

namespace orvo {

class AppContext;
class SessionHooks;

// The signed-in session: token, current user and user id, kept across restarts ("user_info" in
// the preference store without the token; the token in the SecretStore under "user_token").
// `restore()` runs once at start-up (it reads the protected token); afterwards every reader is
// immediate. Sign-in and sign-out start and stop the per-user services through SessionHooks and
// move the context's SessionIdentity on (foundation/session.h says what that means for any
// work that writes per-user state).
// `sessionChanged` fires after sign-in and after sign-out, `userChanged` when the record changes.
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

    // `loginAnswer` is {"user": {…}, "token": "…"}. A record that cannot be read, or a token that
    // cannot be stored, fails before anything else is set.
    QCoro::Task<> saveUserInfo(Json loginAnswer);
    // Reloads the signed-in user from "/user/getInfo"; a failed request changes nothing.
    QCoro::Task<> updateUserInfo();
    // Ends the session locally. Every step runs even when an earlier one fails; a token that
    // the secret store keeps in spite of a second request is reported to the user.
    QCoro::Task<> logout();

signals:
    void sessionChanged();
    void userChanged();

private:
    void storeUser(const User& user);
    QCoro::Task<bool> removeToken(); // false: the stored token could not be removed
    SessionHooks& hooks();

    AppContext& m_context;
    std::optional<User> m_user;
    std::optional<QString> m_token;
    std::optional<QString> m_userId;
    std::unique_ptr<SessionHooks> m_noHooks; // used while no SessionHooks is registered
};

} // namespace orvo
