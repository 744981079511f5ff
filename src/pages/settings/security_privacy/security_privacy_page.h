#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace orvo {

class AppButton;
class AppTextField;
class LogoffConfirmDialog;
class VerifyCodeInput;

// "安全与隐私": the password change with an SMS code (sent after the slider captcha), and the
// account deletion after the password is typed again. Both end signed out on the login page.
class SecurityPrivacyPage : public QWidget {
    Q_OBJECT
public:
    explicit SecurityPrivacyPage(QWidget* parent = nullptr);
    ~SecurityPrivacyPage() override;

    AppTextField* phoneField() const { return m_phone; }
    VerifyCodeInput* codeField() const { return m_code; }
    AppTextField* newPasswordField() const { return m_newPassword; }
    AppTextField* confirmPasswordField() const { return m_confirmPassword; }
    AppButton* changeButton() const { return m_change; }
    AppButton* deleteButton() const { return m_delete; }
    bool isLoading() const { return m_loading; }
    LogoffConfirmDialog* logoffDialog() const;
    QString logoffPassword() const { return *m_logoffPassword; }

    // The code input's send operation: the slider captcha, then the SMS request with its token.
    // True only when the code was sent (the input then starts its countdown); false when the
    // captcha was closed unsolved, the request failed, or a send is already on its way.
    QCoro::Task<bool> sendVerificationCode();
    void updatePassword();
    void openLogoff();
    // The dialog's confirm step: deletes the account with the trimmed password; a refusal
    // propagates so that the dialog stays open.
    QCoro::Task<> logOffAccount(QString password);

private:
    QCoro::Task<> runUpdatePassword();

    AppTextField* m_phone = nullptr;
    VerifyCodeInput* m_code = nullptr;
    AppTextField* m_newPassword = nullptr;
    AppTextField* m_confirmPassword = nullptr;
    AppButton* m_change = nullptr;
    AppButton* m_delete = nullptr;
    bool m_loading = false;
    bool m_sending = false;
    std::shared_ptr<QString> m_logoffPassword = std::make_shared<QString>();
    QPointer<LogoffConfirmDialog> m_logoffDialog;
};

} // namespace orvo
