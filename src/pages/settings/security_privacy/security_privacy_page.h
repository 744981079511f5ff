#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <memory>

namespace orvo {

class AppButton;
class AppTextField;
class LogoffConfirmDialog;

// "安全与隐私": the password change with an SMS code (sent after the slider captcha), and the
// account deletion after the password is typed again. Both end signed out on the login page.
class SecurityPrivacyPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCountdownSeconds = 60;

    explicit SecurityPrivacyPage(QWidget* parent = nullptr);
    ~SecurityPrivacyPage() override;

    AppTextField* phoneField() const { return m_phone; }
    AppTextField* codeField() const { return m_code; }
    AppTextField* newPasswordField() const { return m_newPassword; }
    AppTextField* confirmPasswordField() const { return m_confirmPassword; }
    AppButton* sendCodeButton() const { return m_sendCode; }
    AppButton* changeButton() const { return m_change; }
    AppButton* deleteButton() const { return m_delete; }
    bool isLoading() const { return m_loading; }
    int countdown() const { return m_countdown; }
    LogoffConfirmDialog* logoffDialog() const;
    QString logoffPassword() const { return *m_logoffPassword; }
    // Tests shorten the countdown's tick.
    void setCountdownTick(std::chrono::milliseconds tick) { m_tick.setInterval(tick); }

    void sendVerificationCode();
    void updatePassword();
    void openLogoff();
    // The dialog's confirm step: deletes the account with the trimmed password; a refusal
    // propagates so that the dialog stays open.
    QCoro::Task<> logOffAccount(QString password);

private:
    QCoro::Task<> runSendCode();
    QCoro::Task<> runUpdatePassword();
    void startCountdown();
    void tickCountdown();

    AppTextField* m_phone = nullptr;
    AppTextField* m_code = nullptr;
    AppTextField* m_newPassword = nullptr;
    AppTextField* m_confirmPassword = nullptr;
    AppButton* m_sendCode = nullptr;
    AppButton* m_change = nullptr;
    AppButton* m_delete = nullptr;
    bool m_loading = false;
    bool m_sending = false;
    int m_countdown = 0;
    QTimer m_tick;
    std::shared_ptr<QString> m_logoffPassword = std::make_shared<QString>();
    QPointer<LogoffConfirmDialog> m_logoffDialog;
};

} // namespace orvo
