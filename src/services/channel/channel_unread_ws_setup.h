#pragma once

namespace orvo {

class AppContext;
class ChannelUnreadProvider;
class WebSocketService;

// Creates the channel push handler over `provider`, the push connection and the context's
// NewMessageAlerts, registers its listeners and keeps it in the context for the life of the
// process. Called once at start-up, after the conversation handlers.
void setupChannelUnreadWebSocketHandlers(ChannelUnreadProvider& provider);
void setupChannelUnreadWebSocketHandlers(ChannelUnreadProvider& provider, WebSocketService& socket,
                                         AppContext& context);

} // namespace orvo
