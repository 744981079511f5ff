#include "widgets/chat/invite_card_joins.h"

#include "api/game/game_rooms_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "foundation/online_play_control.h"
#include "models/chat/chat_message_content.h"
#include "models/chat/invite_contents.h"
#include "services/api_service.h"
#include "widgets/channel/channel_join_flow.h"
#include "widgets/chat/channel_invite_widget.h"
#include "widgets/chat/texts.h"
#include "widgets/toast_manager.h"

#include <QPointer>
#include <QWidget>

namespace orvo {

InviteCardJoins::InviteCardJoins(QWidget* view) : QObject(view), m_view(view) {}

QString InviteCardJoins::keyOf(const QString& messageId, int contentIndex) {
    return messageId + QLatin1Char('#') + QString::number(contentIndex);
}

void InviteCardJoins::press(const QString& key, const ChatMessageContent& content) {
    if (isJoining(key))
        return;
    if (content.type == QLatin1String("channel_invite")) {
        const ChannelInviteContent invite = ChannelInviteContent::read(content.content);
        const QDateTime now = AppContext::current().clock().now();
        if (!ChannelInviteWidget::canJoin(invite, now, false))
            return;
        setJoining(key, true);
        fireAndForget(joinChannel(key, invite.inviteCode), QStringLiteral("从邀请卡片加入服务器"));
    } else if (content.type == QLatin1String("game_invite")) {
        const GameInviteContent invite = GameInviteContent::read(content.content);
        if (invite.roomShareCode.isEmpty()) {
            ToastManager::showError(chat_texts::kMissingShareCode);
            return;
        }
        setJoining(key, true);
        fireAndForget(joinRoom(key, invite.roomShareCode), QStringLiteral("从邀请卡片加入房间"));
    }
}

QCoro::Task<> InviteCardJoins::joinChannel(QString key, QString code) {
    QPointer<InviteCardJoins> self(this);
    try {
        QCoro::Task<bool> flow = ChannelJoinFlow::run(code, m_view, [self] { return !self.isNull(); });
        co_await std::move(flow);
    } catch (const std::exception& e) {
        // The API client has shown its error.
        diag(QStringLiteral("从邀请卡片加入服务器失败: ") + QString::fromUtf8(e.what()));
    }
    if (self)
        self->setJoining(key, false);
}

QCoro::Task<> InviteCardJoins::joinRoom(QString key, QString shareCode) {
    QPointer<InviteCardJoins> self(this);
    try {
        // The room, its password and its network come from the backend's answer for the share
        // code, never from the message.
        GameRoomsApi rooms(ApiService::instance());
        QCoro::Task<SharedRoomInfo> lookUp = rooms.getRoomInfoByShareCode(shareCode);
        const SharedRoomInfo room = co_await std::move(lookUp);
        if (!self)
            co_return;
        QCoro::Task<> verify = rooms.joinRoomVerify(room.id, room.password);
        co_await std::move(verify);
        if (!self)
            co_return;
        if (auto* play = AppContext::current().find<OnlinePlayControl>()) {
            QCoro::Task<bool> join = play->initialize(room.id, room.node, room.nwid, room.password);
            co_await std::move(join);
        } else {
            diag(QStringLiteral("从邀请卡片加入房间: 联机服务不可用"));
        }
    } catch (const std::exception& e) {
        diag(QStringLiteral("从邀请卡片加入房间失败: ") + QString::fromUtf8(e.what()));
    }
    if (self)
        self->setJoining(key, false);
}

void InviteCardJoins::setJoining(const QString& key, bool joining) {
    if (joining)
        m_joining.insert(key);
    else
        m_joining.remove(key);
    emit changed();
}

} // namespace orvo
