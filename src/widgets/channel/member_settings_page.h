#pragma once

#include "models/channel/channel_role.h"
#include "models/channel/channel_user_setting.h"
#include "utils/paged_loader.h"

#include <QList>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <QWidget>

namespace orvo {

class AnchoredPopup;
class CommonTable;
class ContextMenuPanel;
class CustomContextMenuArea;
class DropdownField;
class SearchField;

// "成员管理" of the server settings: the server's members in a paged table, filtered by role and
// searched by nickname, with a menu per member (from its "more" icon or a right click) that offers
// what the user's powers allow: changing the member's roles and kicking the member. Every change
// is sent at once; the table then loads again from its first page with the current filter and
// search.
class MemberSettingsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShownRoles = 3;
    static constexpr int kRightClickMenuWidth = 290;

    // One chip of a member's role cell: a role (its index in the member's roles) or, with
    // `role` -1, the "+N" chip of the roles not shown.
    struct RoleChip {
        QRectF rect;
        int role = -1;
        QString text;
    };
    // Where the chips of `member` lie in a role cell at `cell`: the first three roles, then "+N"
    // when there are more.
    static QList<RoleChip> roleChips(const ChannelUserSetting& member, const QRect& cell);

    explicit MemberSettingsPage(QString channelId, QWidget* parent = nullptr);
    ~MemberSettingsPage() override;

    const QList<ChannelUserSetting>& members() const { return m_loader.items(); }
    const QList<ChannelRole>& roles() const { return m_roles; }
    const QString& roleFilter() const { return m_roleFilter; }
    bool hasMore() const { return m_loader.hasMore(); }
    CommonTable* table() const { return m_table; }
    DropdownField* filterField() const { return m_filter; }
    SearchField* searchField() const { return m_search; }
    QTimer& searchTimer() { return m_searchTimer; }
    // The card listing every role of a hovered member, while it is shown.
    QWidget* rolesCard() const;

    // The member menu of `member` as it is now offered.
    void buildMemberMenu(ContextMenuPanel& menu, const ChannelUserSetting& member);
    // Opens the menu of row `row` at `globalPos`, `width` wide.
    void openMemberMenu(int row, QPoint globalPos, int width);
    void chooseRoleFilter(const QString& value);
    void askKick(const ChannelUserSetting& member);
    void showChangeRoleDialog(const ChannelUserSetting& member);
    // Empties the table and loads page 1 with the current filter and search; an answer to an
    // earlier load is dropped.
    void resetAndReload();

private:
    static QCoro::Task<> loadRoles(QPointer<MemberSettingsPage> self);
    static QCoro::Task<> kick(QPointer<MemberSettingsPage> self, QString channelId, QString channelUserId);
    QCoro::Task<PaginationResult<ChannelUserSetting>> fetchPage(qint64 page);
    void refreshTable();
    void paintMember(QPainter& p, const QRect& rect, int row) const;
    void paintRoles(QPainter& p, const QRect& rect, int row) const;
    void pointerMoved(int row, QPoint position);
    void showRolesCard(int row, const QRectF& chip);
    void hideRolesCard();

    QString m_channelId;
    QString m_roleFilter = QStringLiteral("all");
    QList<ChannelRole> m_roles;
    PagedLoader<ChannelUserSetting> m_loader;
    QTimer m_searchTimer;
    DropdownField* m_filter = nullptr;
    SearchField* m_search = nullptr;
    CommonTable* m_table = nullptr;
    CustomContextMenuArea* m_menuArea = nullptr;
    AnchoredPopup* m_card = nullptr;
    int m_cardRow = -1;
};

} // namespace orvo
