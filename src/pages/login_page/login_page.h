#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <optional>

class QAction;
class QLabel;
class QVBoxLayout;

namespace orvo {

class ApiService;
class AppButton;
class AppTextField;
class LoginMethodButton;
class LoginTitleStrip;
class VerifyCodeInput;

// The screen of "/login": signs a user in with phone and password, or with phone and SMS code
// (the backend registers an unknown phone on the way), hands the answer to the session and moves
// on to the online friends, or into a channel when a channel code came with the page. It fills
// the borderless window and carries its own drag strip and close button.
//
// The password and the SMS code are never printed; neither is the captcha token.
class LoginPage : public QWidget {
    Q_OBJECT
public:
    // `channelCode`: an invitation to join on the way in (from "/login?channelCode=…"); empty
    // for none. The context's API client is looked up only when the page sends something.
    explicit LoginPage(QString channelCode = {}, QWidget* parent = nullptr);
    LoginPage(ApiService& api, QString channelCode, QWidget* parent = nullptr);
    ~LoginPage() override;

    bool isSmsMode() const { return m_smsMode; }
    bool isLoading() const { return m_loading; }
    bool isPasswordHidden() const { return m_passwordHidden; }
    // The text of the second field: the password, or the SMS code in SMS mode.
    QString secondFieldText() const;

    // Flips between password and SMS mode; the second field is emptied, phone and invite code
    // keep their text.
    void toggleMode();
    void togglePasswordHidden();
    // The login button and Enter in any field: nothing while a login runs.
    void handleLogin();
    // The send action of the code input: true only when the code was sent.
    QCoro::Task<bool> sendVerificationCode();

    // The controls, for the tests and the gallery.
    AppTextField* phoneField() const { return m_phone; }
    AppTextField* passwordField() const { return m_password; }
    VerifyCodeInput* codeInput() const { return m_code; }
    AppTextField* inviteField() const { return m_invite; }
    AppButton* loginButton() const { return m_loginButton; }
    LoginMethodButton* modeSwitchButton() const { return m_modeSwitch; }
    LoginMethodButton* wechatButton() const { return m_wechat; }
    LoginMethodButton* qqButton() const { return m_qq; }
    LoginTitleStrip* titleStrip() const { return m_strip; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildForm();
    void applyMode();
    void applyPasswordHidden();
    void recolour();
    void setLoading(bool loading);
    void showNotImplemented();
    QCoro::Task<> runLogin(QString phone, QString secret, bool sms, std::optional<QString> inviteCode);

    ApiService& api() const;

    ApiService* m_api = nullptr;
    QString m_channelCode;
    bool m_smsMode = false;
    bool m_passwordHidden = true;
    bool m_loading = false;
    bool m_sending = false;

    LoginTitleStrip* m_strip = nullptr;
    QLabel* m_title = nullptr;
    AppTextField* m_phone = nullptr;
    AppTextField* m_password = nullptr;
    QAction* m_eye = nullptr;
    QAction* m_phoneIcon = nullptr;
    QAction* m_lockIcon = nullptr;
    QAction* m_inviteIcon = nullptr;
    VerifyCodeInput* m_code = nullptr;
    AppTextField* m_invite = nullptr;
    AppButton* m_loginButton = nullptr;
    QLabel* m_otherMethods = nullptr;
    LoginMethodButton* m_modeSwitch = nullptr;
    LoginMethodButton* m_wechat = nullptr;
    LoginMethodButton* m_qq = nullptr;
};

} // namespace orvo
