#include "services/channel/channel_unread_ws_setup.h"

#include "app/app_context.h"
#include "services/channel/channel_unread_ws_handler.h"
#include "services/new_message_alerts.h"
#include "services/websocket_service.h"

namespace orvo {

void setupChannelUnreadWebSocketHandlers(ChannelUnreadProvider& provider) {
    setupChannelUnreadWebSocketHandlers(provider, WebSocketService::instance(), AppContext::current());
}

void setupChannelUnreadWebSocketHandlers(ChannelUnreadProvider& provider, WebSocketService& socket,
                                         AppContext& context) {
    auto& handler = context.provide<ChannelUnreadWebSocketHandler>(
        std::make_unique<ChannelUnreadWebSocketHandler>(provider, context.get<NewMessageAlerts>()));
    handler.setup(socket);
}

} // namespace orvo
