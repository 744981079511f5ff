#pragma once

#include "models/channel/channel_invite.h"
#include "utils/paged_loader.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orvo {

class CommonTable;
class ContextMenuPanel;
class DropdownField;
class SearchField;

// "邀请管理" of the server settings: the server's invitation codes in a paged table, filtered by
// status and searched by inviter or code, each with a countdown to its expiry that one timer
// refreshes every second. Each code's menu opens the list of users who joined with it and, for a
// user who may repeal invitations, voids the code.
class InviteSettingsPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kExpiryColumn = 3;

    // The countdown text of a code: its time left, or "已过期" once it has passed.
    static QString formatExpireTime(const QDateTime& expiry, const QDateTime& now);

    explicit InviteSettingsPage(QString channelId, QWidget* parent = nullptr);
    ~InviteSettingsPage() override;

    const QList<ChannelInvite>& invites() const { return m_loader.items(); }
    const QString& statusFilter() const { return m_statusFilter; }
    const QDateTime& now() const { return m_now; }
    CommonTable* table() const { return m_table; }
    DropdownField* filterField() const { return m_filter; }
    SearchField* searchField() const { return m_search; }
    QTimer& searchTimer() { return m_searchTimer; }
    QTimer& countdownTimer() { return m_countdown; }

    void buildInviteMenu(ContextMenuPanel& menu, const ChannelInvite& invite);
    void openInviteMenu(int row, QPoint globalPos);
    void chooseStatusFilter(const QString& value);
    void askDisable(const ChannelInvite& invite);
    void showInviteRecords(const ChannelInvite& invite);
    // Empties the table and loads page 1 with the current filter and search; an answer to an
    // earlier load is dropped.
    void resetAndReload();
    // One step of the countdown: the current time is read again and the expiry cells on screen
    // repaint.
    void tick();

private:
    static QCoro::Task<> disable(QPointer<InviteSettingsPage> self, QString channelId, QString inviteId);
    void refreshTable();
    void paintInviter(QPainter& p, const QRect& rect, int row) const;
    void paintExpiry(QPainter& p, const QRect& rect, int row) const;

    QString m_channelId;
    QString m_statusFilter = QStringLiteral("all");
    QDateTime m_now;
    PagedLoader<ChannelInvite> m_loader;
    QTimer m_searchTimer;
    QTimer m_countdown;
    DropdownField* m_filter = nullptr;
    SearchField* m_search = nullptr;
    CommonTable* m_table = nullptr;
};

} // namespace orvo
