#pragma once

#include "foundation/json.h"
#include "models/channel/channel.h"
#include "services/websocket_service.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QStackedWidget;

namespace orvo {

class ChannelHeader;
class ChannelItemWithActions;
class ChannelSidebar;
class ChannelSkeleton;
class DragAndDropLists;
class DragListSection;
class ExpansionStateStore;
struct ChannelRowStyle;

// The shell page of "/channel/:channelId/:subChannel": a 260-wide sidebar for one server (banner,
// server header, and the tree of groups and sub-channels) beside the routed page of the open
// sub-channel. It shows the locally stored copy of the server at once and the backend's when it
// arrives, lets members open, mute, mark read, create, edit, delete and (with the power to edit)
// reorder groups and sub-channels, and hands the server's unread and mute states to
// ChannelUnreadProvider. A server the user only previews (not joined) shows its tree without
// menus, hover actions or dragging.
//
// The page's code is split by responsibility: loading and layout (channel_page.cpp), menus and
// their actions (channel_page_menus.cpp), reordering (channel_page_reorder.cpp).
class ChannelPage : public QWidget {
    Q_OBJECT
public:
    // Room above the tree while a banner shows: the tree starts under the 140-high banner.
    static constexpr int kBannerBand = 98;

    ChannelPage(const QString& channelId, const std::optional<QString>& subChannel, QWidget* child,
                QWidget* parent = nullptr);
    ~ChannelPage() override;

    const QString& channelId() const { return m_channelId; }
    const std::optional<QString>& subChannel() const { return m_subChannel; }
    // The route opened another sub-channel of the same server: selects it, nothing is reloaded.
    void setSubChannel(const std::optional<QString>& subChannel);
    QWidget* child() const { return m_child; }

    // The copy of the server the sidebar shows.
    const std::optional<Channel>& channel() const { return m_channel; }
    bool isLoading() const { return m_isLoading; }
    qreal headerOpacity() const { return m_headerOpacity; }
    // Expanded states by group name; a name not held counts as expanded.
    const ExpansionStateStore& expandedGroups() const;
    ChannelHeader* header() const { return m_header; }
    DragAndDropLists* tree() const { return m_tree; }
    ChannelSkeleton* skeleton() const { return m_skeleton; }
    ChannelSidebar* sidebar() const { return m_sidebar; }
    // The row of a sub-channel while its group shows it; null otherwise.
    ChannelItemWithActions* row(const QString& channelSonId) const;

    // What the signed-in user may do here.
    bool mayEdit() const;
    bool isMember() const;
    bool mayDrag() const;

    // The reload: the local copy first, then the powers, then the backend's copy. A load that
    // finds a newer one started, or the page gone, stops before it changes anything.
    QCoro::Task<> initData();
    // Opens a sub-channel: clears its unread count on the server, then goes to its location.
    QCoro::Task<> handleChannelSelect(QString channelSonId);

    // Menus of the tree, with the permission read once at opening (channel_page_menus.cpp).
    void showGroupContextMenu(const QString& groupId, QPoint globalPos);
    void showChannelContextMenu(const ChannelSon& channelSon, QPoint globalPos);
    // Do-not-disturb: without a sub-channel the whole server, with one only that sub-channel.
    QCoro::Task<> toggleMute(std::optional<QString> channelSonId = std::nullopt);
    bool isMuted(const std::optional<QString>& channelSonId = std::nullopt) const;
    QCoro::Task<> markGroupAsRead(QString groupId);
    QCoro::Task<> markChannelSonAsRead(QString channelSonId);

    // Drops of the tree (channel_page_reorder.cpp): the copy changes at once and the whole order
    // is saved. Saves run one at a time; drops while one runs send only the latest order after it.
    void onListReorder(int oldListIndex, int newListIndex);
    void onItemReorder(int oldItemIndex, int oldListIndex, int newItemIndex, int newListIndex);
    bool isSavingSort() const { return m_sortSaving; }

    // Push messages of this page.
    void onChannelExitPreview(const Json& body);
    void onChannelSonLastMessageUpdate(const Json& body);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Loading and layout.
    void startInitData();
    void setLoading(bool loading);
    void showChannel(std::optional<Channel> channel);
    void syncChannelDataToProvider(const Channel& channel);
    void openDefaultSubChannel();
    void rebuildTree();
    void refreshRows();
    void refreshUnread();
    void refreshHeader();
    void markCurrentChannelAfterFrame();
    QWidget* makeRow(const QString& channelSonId);
    std::shared_ptr<DragListSection> makeSection(const ChannelGroup& group);
    void updateRow(ChannelItemWithActions& row) const;
    void navigateTo(const QString& channelSonId) const;
    void onPermissionMaybeChanged();

    // Menus and their actions.
    std::function<void(std::optional<QString>)> deletedAction();
    std::function<void()> reloadAction();
    QCoro::Task<> afterDelete(std::optional<QString> next);
    QCoro::Task<> deleteAndFollow(std::function<QCoro::Task<std::optional<QString>>()> request);
    void confirmDeleteGroup(const QString& groupId);
    void confirmDeleteChannelSon(const ChannelSon& channelSon);

    // Reordering.
    void saveChannelSort();
    QCoro::Task<> runSortSaves();
    void setDragLook();

    QString m_channelId;
    std::optional<QString> m_subChannel;
    QWidget* m_child;

    std::optional<Channel> m_channel;
    bool m_isLoading = true;
    QString m_loadingChannelId;
    qreal m_headerOpacity = 0;
    bool m_started = false;
    bool m_treeMayDrag = false; // what the shown sections were built with
    bool m_sortSaving = false;
    bool m_sortPending = false;

    WebSocketService::ListenerHandle m_exitPreviewListener;
    WebSocketService::ListenerHandle m_lastMessageListener;

    QStackedWidget* m_stack = nullptr;
    ChannelSkeleton* m_skeleton = nullptr;
    ChannelSidebar* m_sidebar = nullptr;
    ChannelHeader* m_header = nullptr;
    DragAndDropLists* m_tree = nullptr;
    std::shared_ptr<ChannelRowStyle> m_rowStyle;
    QList<QPointer<ChannelItemWithActions>> m_rows; // the rows built so far, while they live
};

} // namespace orvo
