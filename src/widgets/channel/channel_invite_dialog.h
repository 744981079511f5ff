#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <functional>

namespace orvo {

class AppButton;
class ChannelInviteCard;
class FlatTextButton;

// What an incoming invitation shows, as the invitation page handed it over.
struct ChannelInviteDialogArgs {
    QString channelIcon; // http/https address or empty
    QString channelName;
    QString code;
    QString headPortrait; // the inviter's picture: http/https address or empty
    QString nickname;     // the inviter
    qint64 channelNum = 0;
    qint64 channelOnlineNum = 0;
};

// The invitation card with "接受邀请" (busy while a join runs) and "不了，下次一定".
class ChannelInviteDialog : public QWidget {
    Q_OBJECT
public:
    ChannelInviteDialog(const ChannelInviteDialogArgs& args, std::function<void()> onAccept,
                        std::function<void()> onReject, bool busy, QWidget* parent = nullptr);

    void setBusy(bool busy);
    AppButton* acceptButton() const { return m_accept; }
    FlatTextButton* declineButton() const { return m_decline; }
    ChannelInviteCard* card() const { return m_card; }

    // Closes the topmost layer over `context`'s window (an open modal dialog, else the top page
    // when the router can go back), then opens the invitation in a later event-loop turn as a
    // modal layer that only its two buttons close. Returns the dialog's content at once (null
    // when there is no overlay host); it goes when it closes.
    static QWidget* show(const ChannelInviteDialogArgs& args, QWidget* context);

private:
    ChannelInviteCard* m_card = nullptr;
    AppButton* m_accept = nullptr;
    FlatTextButton* m_decline = nullptr;
};

// The dialog's content: accepting joins with the code and opens the server, declining closes.
class ChannelInviteDialogContent : public QWidget {
    Q_OBJECT
public:
    explicit ChannelInviteDialogContent(ChannelInviteDialogArgs args, QWidget* parent = nullptr);

    bool isBusy() const { return m_busy; }
    ChannelInviteDialog* dialog() const { return m_dialog; }

    // Ignored while a join runs. After a failed join the dialog stays for another try.
    void handleAccept();
    void handleReject();

private:
    QCoro::Task<> accept();
    void setBusy(bool busy);
    bool isShown() const;

    ChannelInviteDialogArgs m_args;
    ChannelInviteDialog* m_dialog = nullptr;
    bool m_busy = false;
};

} // namespace orvo
