#include "widgets/channel/channel_join_flow.h"

#include "api/channel/channel_invite_api.h"
#include "app/app_context.h"
#include "foundation/diag.h"
#include "foundation/navigator.h"
#include "foundation/session.h"
#include "providers/channel_provider.h"
#include "services/api_service.h"

#include <QPointer>
#include <QWidget>

namespace orvo {

namespace {

bool goesOn(const SessionIdentity& session, SessionIdentity::Ticket ticket,
            const ChannelJoinFlow::StillValid& stillValid) {
    return session.isCurrent(ticket) && (!stillValid || stillValid());
}

} // namespace

QCoro::Task<bool> ChannelJoinFlow::run(QString code, QWidget* context, StillValid stillValid) {
    AppContext& app = AppContext::current();
    const SessionIdentity& session = app.session();
    const SessionIdentity::Ticket ticket = session.ticket();

    QPointer<QWidget> owner(context);
    ChannelInviteApi invites(ApiService::instance());
    const JoinChannelResult joined = co_await invites.joinChannel(code);
    if (!goesOn(session, ticket, stillValid))
        co_return false;
    try {
        QCoro::Task<> reload = ChannelProvider::loadChannelsWithContext(owner.data());
        co_await std::move(reload);
    } catch (const std::exception& e) {
        diag(QStringLiteral("加入服务器后重新加载服务器失败: ") + QString::fromUtf8(e.what()));
    }
    if (!goesOn(session, ticket, stillValid))
        co_return false;
    auto* navigator = app.find<Navigator>();
    if (!navigator) {
        diag(QStringLiteral("加入服务器后无法跳转: 没有导航"));
        co_return false;
    }
    navigator->go(ChannelInviteApi::locationOf(joined));
    co_return true;
}

} // namespace orvo
