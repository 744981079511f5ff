#pragma once

#include "api/channel/channel_role_api.h"
#include "api/channel/channel_user_api.h"
#include "foundation/guard.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QListView;
class QStackedLayout;

namespace orvo {

class AnchoredPopup;
class MemberListDelegate;
class MemberListModel;
class MemberListSkeleton;
class PopupOverlayController;
class RectTooltip;
template <class T> class PagedLoader;

// The member panel of a server: the members in sections (one per role, then
// online and offline), loaded 50 at a time as the list nears its end, after the
// server's roles. A click on a member opens that member's card beside the row;
// a second click closes it. The placeholder shows until the first page has
// arrived.
class MemberList : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 240;
    // How far down the list the next page is asked for.
    static constexpr double kLoadMoreAt = 0.9;

    MemberList(ApiService& api, QString channelId, QWidget* parent = nullptr);
    explicit MemberList(QString channelId, QWidget* parent = nullptr);
    ~MemberList() override;

    // Shows another server: everything loaded is dropped and loads start again.
    void setChannelId(QString channelId);
    const QString& channelId() const { return m_channelId; }

    bool isInitialLoading() const;
    const QList<ChannelRole>& roles() const { return m_roles; }
    const QList<ChannelUser>& users() const;
    bool hasMore() const;
    QListView* listView() const { return m_view; }
    MemberListModel* model() const { return m_model; }
    // The member card beside a row: opened by a click on a member row, closed by
    // a second one.
    void toggleCard(int row);
    AnchoredPopup* cardPopup() const { return m_popup; }
    int cardRow() const { return m_cardRow; }
    RectTooltip* ownerTooltip() const { return m_tooltip; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restart();
    QCoro::Task<> loadRolesAndUsers(std::uint64_t ticket);
    void rebuild();
    void scrolled();
    void openCard();

    ApiService& m_api;
    QString m_channelId;
    ChannelUserApi m_users;
    ChannelRoleApi m_roleApi;
    QList<ChannelRole> m_roles;
    std::unique_ptr<PagedLoader<ChannelUser>> m_loader;
    Generation m_generation;
    bool m_started = false;

    QStackedLayout* m_stack;
    MemberListSkeleton* m_skeleton;
    QListView* m_view;
    MemberListModel* m_model;
    MemberListDelegate* m_delegate;
    AnchoredPopup* m_popup;
    PopupOverlayController* m_cardController;
    RectTooltip* m_tooltip;
    int m_cardRow = -1;
    int m_pendingRow = -1;
};

} // namespace orvo
