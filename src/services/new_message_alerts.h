#pragma once

#include <QString>

namespace orvo {

// How the push handlers announce a new conversation or channel message: the short sound and the
// tray message next to the tray icon. The sound and tray-message services implement it; until they
// are registered in AppContext the handlers stay silent.
class NewMessageAlerts {
public:
    virtual ~NewMessageAlerts() = default;
    virtual void playNewMessageSound() = 0;
    // Raises (or updates) the tray message of a conversation; returns at once. The implementation
    // skips it while that conversation is open in the visible window.
    virtual void onFriendMessage(const QString& avatar, const QString& text, const QString& name,
                                 const QString& sessionId, int unreadCount) = 0;
    // Raises (or updates) the tray message of a sub-channel; returns at once. The implementation
    // skips it while that sub-channel is open in the visible window.
    virtual void onChannelMessage(const QString& avatar, const QString& channelId, const QString& content,
                                  const QString& channelSonId, const QString& name, int unreadCount) = 0;
};

// Does nothing; stands in until the real services exist.
class SilentMessageAlerts final : public NewMessageAlerts {
public:
    void playNewMessageSound() override {}
    void onFriendMessage(const QString&, const QString&, const QString&, const QString&, int) override {}
    void onChannelMessage(const QString&, const QString&, const QString&, const QString&, const QString&,
                          int) override {}
};

} // namespace orvo
