#pragma once

#include "foundation/json.h"
#include "models/game/game_room_info.h"
#include "models/game/game_room_user.h"
#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>

class QStackedWidget;

namespace orvo {

class FriendList;
class ServerTreeView;
struct ChannelSon;
struct FriendInfo;

// Invites people to the current game room by chat message: friends into their conversations,
// servers into a chosen sub-channel. Every invitation carries the same "game_invite" content, built
// once from the room and the owner given at opening. Each target is not invited, being invited
// (button busy) or invited ("已邀请"); a failed send makes it invitable again.
class InviteFriendDialog : public DialogCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 520;

    InviteFriendDialog(GameRoomInfo room, GameRoomUser owner, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window; null when there is no overlay host.
    static InviteFriendDialog* open(QWidget* context, const GameRoomInfo& room, const GameRoomUser& owner);

    const QString& content() const { return m_content; }
    int currentTab() const;
    void setCurrentTab(int index);
    FriendList* friendList() const { return m_friends; }
    ServerTreeView* serverTree() const { return m_servers; }
    const QSet<QString>& invitedSessionIds() const { return m_invitedSessionIds; }
    const QSet<QString>& invitingSessionIds() const { return m_invitingSessionIds; }
    const QSet<QString>& invitedChannelSonIds() const { return m_invitedChannelSonIds; }
    const QSet<QString>& invitingChannelSonIds() const { return m_invitingChannelSonIds; }

    void handleInviteFriend(const FriendInfo& friendInfo);
    void handleInviteServer(const ChannelSon& son);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QCoro::Task<> sendToFriend(QString sessionId);
    QCoro::Task<> sendToChannelSon(QString channelSonId);
    void refreshTargets();

    QString m_content;
    QSet<QString> m_invitedSessionIds;
    QSet<QString> m_invitingSessionIds;
    QSet<QString> m_invitedChannelSonIds;
    QSet<QString> m_invitingChannelSonIds;
    QWidget* m_tabs = nullptr;
    QStackedWidget* m_pages = nullptr;
    FriendList* m_friends = nullptr;
    ServerTreeView* m_servers = nullptr;
};

} // namespace orvo
