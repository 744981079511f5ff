#pragma once

#include "models/tray_message_data.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QVariantMap>
#include <functional>

namespace orvo {

class AppContext;
class TrayService;
class WindowHostChannel;

// The client's side of the tray-message list that the window host previews at the tray icon:
// it tells the host about new conversation and channel messages (unless the user is looking at
// that conversation), removes them when read, blinks the tray icon while the list is not empty,
// and opens a message the user clicks in the preview. Every operation swallows its failures.
// The messages belong to the signed-in user: work of an earlier session is dropped.
class TrayMessageService : public QObject {
    Q_OBJECT
public:
    TrayMessageService(AppContext& context, WindowHostChannel& host, TrayService& tray,
                       QObject* parent = nullptr);
    ~TrayMessageService() override;
    static TrayMessageService& instance();

    // Clears a conversation's unread count when its tray message is clicked; failures are ignored.
    void setSessionUnreadClearer(std::function<void(const QString& conversationId)> clearer);

    // Installs the handler of the host's calls; once.
    void initialize();
    bool isInitialized() const { return m_initialized; }

    QCoro::Task<> onFriendMessage(QString avatarUrl, QString content, QString name, QString conversationId,
                                  int unreadCount);
    QCoro::Task<> onChannelMessage(QString avatarUrl, QString channelId, QString content,
                                   QString subChannelId, QString channelName, int unreadCount);
    // A conversation or sub-channel was read: its tray message goes.
    QCoro::Task<> onSessionRead(QString id);

    QCoro::Task<> addOrUpdateTrayMessage(TrayMessageData message);
    QCoro::Task<> removeTrayMessage(QString id);
    QCoro::Task<> clearAllTrayMessages();
    // Sign-out: the host drops every message, the icon stops blinking, and nothing of the
    // previous user's messages is shown or opened any more, even if the host fails to answer.
    void reset();

    // The ids the host was told about, and whether the icon was asked to blink.
    const QSet<QString>& heldIds() const { return m_ids; }
    bool isFlashing() const { return m_flashing; }

    static QString friendLocation(const QString& conversationId);
    static QString channelLocation(const QString& channelId, const QString& subChannelId);

private:
    void handleMethodCall(const QString& method, const QVariantMap& arguments);
    QCoro::Task<> handleMessageClick(QVariantMap arguments);
    bool isShowing(const QString& location) const;
    void startFlashing();
    void stopFlashing();

    AppContext& m_context;
    WindowHostChannel& m_host;
    TrayService& m_tray;
    std::function<void(const QString&)> m_clearUnread;
    QSet<QString> m_ids;
    bool m_initialized = false;
    bool m_flashing = false;
};

} // namespace orvo
