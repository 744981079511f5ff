#pragma once

#include "models/channel/channel.h"

#include <QCoro/QCoroTask>
#include <QPoint>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class QVBoxLayout;

namespace orvo {

class MenuItem;
class UserAvatar;

// The navigation menu at the shell's left edge: the theme's logo (a window drag area), the main
// entries, the joined channel servers with their unread counts, "添加服务器" and the signed-in
// user's avatar, which opens the user popup. Selection follows the location that the shell passes
// on every navigation.
class Menu : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 72;
    static constexpr int kTopHeight = 46;

    // The game entry: "P2P联机大厅" to the game hall, or, while in a room, back to that room.
    struct GameEntry {
        QString label;
        QString icon; // shell icon name
        QString location;
        QVariant extra;
    };

    explicit Menu(const QString& location, QWidget* parent = nullptr);

    // An entry for `fragment` is selected when the location contains it.
    static bool isSelected(const QString& location, const QString& fragment);
    // A channel server is selected when the location's channel segment is its id, so "12" does not
    // light up for "/channel/123/…".
    static bool isChannelSelected(const QString& location, const QString& channelId);
    static GameEntry gameEntry(bool inRoom, const QString& roomId);

    QString location() const { return m_location; }
    void setLocation(const QString& location);
    // The game room the user is in (none: empty id and not in a room).
    void setGameRoom(bool inRoom, const QString& roomId);

    const QList<MenuItem*>& mainEntries() const { return m_main; }
    const QList<MenuItem*>& channelEntries() const { return m_channels; }
    MenuItem* addServerEntry() const { return m_addServer; }
    UserAvatar* avatar() const;

    // The context menu of a joined server at a global position: "标为已读" and the do-not-disturb
    // toggle, labelled by the server's muted state at this moment. Completes when it closes.
    QCoro::Task<> openChannelMenu(QString channelId, QPoint globalPos);
    // The two actions of that menu. A failed step stops the action with the error toast
    // "操作失败：…"; steps already done stay done.
    QCoro::Task<> markRead(QString channelId);
    QCoro::Task<> toggleMute(QString channelId, bool muted);
    // "添加服务器": the join dialog; a server created there reloads the list.
    QCoro::Task<> addServer();

protected:
    void showEvent(QShowEvent* event) override;

private:
    MenuItem* addEntry(QVBoxLayout* column, MenuItem* item);
    void rebuildChannels();
    void refreshBadges();
    void refreshSelection();
    void refreshGameEntry();
    void loadUser();
    void afterFirstFrame();
    std::optional<Channel> channelById(const QString& channelId) const;

    QString m_location;
    bool m_inRoom = false;
    QString m_roomId;
    QList<MenuItem*> m_main;
    QList<MenuItem*> m_channels;
    QList<QWidget*> m_channelRows;
    QVBoxLayout* m_channelColumn = nullptr;
    MenuItem* m_addServer = nullptr;
    QPointer<UserAvatar> m_avatar;
    QVBoxLayout* m_bottom = nullptr;
    bool m_started = false;
};

} // namespace orvo
