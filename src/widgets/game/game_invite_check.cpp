#include "widgets/game/game_invite_check.h"

#include "api/game/game_rooms_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "models/game/room_share_text.h"
#include "models/game/texts.h"
#include "services/api_service.h"
#include "services/clipboard_text.h"
#include "services/game/game_share_service.h"
#include "services/user/user_service.h"
#include "utils/error_text.h"
#include "widgets/game/game_invite_dialog.h"
#include "widgets/game/room_tools_texts.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/toast_manager.h"

namespace orvo {

GameInviteDialog* GameInviteCheck::openDialog() const {
    return m_dialog && m_dialog->isOpen() ? m_dialog.data() : nullptr;
}

void GameInviteCheck::checkClipboardForInvite() {
    if (m_checking || openDialog())
        return;
    fireAndForget(run(), QStringLiteral("剪贴板邀请检查"));
}

QCoro::Task<> GameInviteCheck::run() {
    QPointer<GameInviteCheck> self(this);
    m_checking = true;
    QCoro::Task<> checking = check();
    co_await std::move(checking);
    if (!self)
        co_return;
    m_checking = false;
    emit checked();
}

QCoro::Task<> GameInviteCheck::check() {
    QPointer<GameInviteCheck> self(this);
    try {
        // Nobody to join as: a look-up would only meet the sign-in wall.
        if (!UserService::instance().isLoggedIn())
            co_return;
        const QString text = room_share_text::inspectedPart(ClipboardText::instance().text());
        if (text.isEmpty() || !text.contains(room_share_text::kMarker))
            co_return;
        const room_share_text::Parsed parsed = room_share_text::parse(text);
        if (!parsed.invite) {
            for (const QString& warning : parsed.warnings)
                ToastManager::showWarning(warning);
            ToastManager::showWarning(texts::kShareInvalidLink);
            co_return;
        }
        GameShareService& shares = GameShareService::instance();
        if (shares.loadLastShareRandomStr() == parsed.invite->suffix)
            co_return;
        const SessionIdentity::Ticket ticket = m_context.session().ticket();
        SharedRoomInfo room;
        try {
            GameRoomsApi rooms(ApiService::instance());
            QCoro::Task<SharedRoomInfo> lookUp = rooms.getRoomInfoByShareCode(parsed.invite->shareCode);
            room = co_await std::move(lookUp);
        } catch (...) {
            if (self && m_context.session().isCurrent(ticket))
                ToastManager::showError(room_tools_texts::kLookUpFailed +
                                        errorText(std::current_exception()));
            co_return;
        }
        if (!self || !m_context.session().isCurrent(ticket))
            co_return;
        shares.saveLastShareRandomStr(parsed.invite->suffix);
        m_dialog = GameInviteDialog::open(nullptr, std::move(room));
    } catch (...) {
        // Whatever else went wrong stays out of sight; the texts involved are not written anywhere.
        diag(QStringLiteral("剪贴板邀请检查失败"));
    }
}

} // namespace orvo
