#include "app/online_play_stand_in.h"

#include "foundation/diag.h"

namespace orvo {

QCoro::Task<bool> OnlinePlayStandIn::initialize(QString gameRoomId, Json, QString, std::optional<QString>,
                                                bool, bool) {
    diag(QStringLiteral("联机服务尚未提供，无法进入房间 ") + gameRoomId);
    co_return false;
}

QCoro::Task<> OnlinePlayStandIn::dispose() {
    try {
        QCoro::Task<Json> leaving = m_users.exitRoom();
        co_await std::move(leaving);
    } catch (const std::exception& e) {
        diag(QStringLiteral("退出房间失败: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<bool> OnlinePlayStandIn::updateForceTcpRelayAndRestart(bool) {
    diag(QStringLiteral("联机服务尚未提供，无法切换中继模式"));
    co_return false;
}

} // namespace orvo
