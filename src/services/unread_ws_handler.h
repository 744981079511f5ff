#pragma once

namespace orvo {

class AppContext;
class UnreadProvider;
class WebSocketService;

// Registers, for the life of the process, the listeners of "friend_session_unread",
// "chat_new_msg" and "friend_ask_unread" (in that order) on the push connection, bound to
// `provider` and to the context's NewMessageAlerts (looked up at each message, so it may be
// registered later). Sign-out empties the counts (SessionHooks::clearUserState).
void setupUnreadWebSocketHandlers(UnreadProvider& provider);
void setupUnreadWebSocketHandlers(UnreadProvider& provider, WebSocketService& socket, AppContext& context);

} // namespace orvo
