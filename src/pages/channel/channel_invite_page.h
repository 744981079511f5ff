#pragma once

#include "models/channel/channel_invite_info.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>

class QVBoxLayout;

namespace orvo {

class AppButton;
class FlatTextButton;

// The page behind an invitation link, reachable without signing in: it shows the invitation,
// hands it to a client already running on this machine, and joins (signed in) or goes to the
// login page with the code (signed out).
class ChannelInvitePage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString code READ code CONSTANT)
public:
    enum class View { Loading, Error, HandedOff, Invitation };

    explicit ChannelInvitePage(QString code, QWidget* parent = nullptr);

    // Tests: where the running client's loopback server listens; before the page is shown.
    void setHandOffPort(quint16 port) { m_handOffPort = port; }

    const QString& code() const { return m_code; }
    View view() const;
    bool isJoining() const { return m_joining; }
    bool isSignedIn() const { return m_signedIn; }
    // The buttons of the view shown (null in other views).
    AppButton* continueButton() const { return m_continue; }
    AppButton* resendButton() const { return m_resend; }
    FlatTextButton* useWebButton() const { return m_useWeb; }
    AppButton* skipButton() const { return m_skip; }

    // The invitation's button: joins when signed in, else goes to the login page with the code.
    void handleContinue();

signals:
    // After every hand-off attempt, with its outcome.
    void handOffFinished(bool taken);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> loadInviteInfo();
    QCoro::Task<> sendToClient(ChannelInviteInfo invite);
    QCoro::Task<> join();
    void goToLogin(const QString& code);
    void render();
    QWidget* buildInvitation();
    QWidget* buildStatus(bool success);

    QString m_code;
    quint16 m_handOffPort;
    bool m_started = false;
    bool m_joining = false;
    bool m_loading = true;
    bool m_handedOff = false;
    bool m_signedIn = false;
    std::optional<ChannelInviteInfo> m_invite;

    QVBoxLayout* m_layout = nullptr;
    QWidget* m_content = nullptr;
    AppButton* m_continue = nullptr;
    AppButton* m_resend = nullptr;
    FlatTextButton* m_useWeb = nullptr;
    AppButton* m_skip = nullptr;
};

} // namespace orvo
