#pragma once

#include "models/channel/channel_invite_record.h"
#include "utils/paged_loader.h"
#include "widgets/dialogs/dialog_card.h"

#include <QStringList>

namespace orvo {

class CommonTable;
class DialogButton;

// "受邀人记录": the users who joined a server with one invitation code, in a paged table, whether
// each is still a member, when each was last active and when each joined.
class InviteRecordsDialog : public DialogCard {
    Q_OBJECT
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 500;
    static constexpr int kEndMargin = 100;

    InviteRecordsDialog(QString channelId, QString inviteId, QWidget* parent = nullptr);

    // Opens the dialog over `context`'s window (a tap beside it closes it); null without an overlay.
    static InviteRecordsDialog* open(QWidget* context, QString channelId, QString inviteId);

    // Every text a record's row shows, left to right and top to bottom.
    static QStringList rowTexts(const ChannelInviteRecord& record);

    const QList<ChannelInviteRecord>& records() const { return m_loader.items(); }
    CommonTable* table() const { return m_table; }
    DialogButton* closeButton() const { return m_close; }

    QSize sizeHint() const override { return {kWidth, kHeight}; }

private:
    void refreshTable();
    void paintInvitee(QPainter& p, const QRect& rect, int row) const;

    QString m_channelId;
    QString m_inviteId;
    PagedLoader<ChannelInviteRecord> m_loader;
    CommonTable* m_table = nullptr;
    DialogButton* m_close = nullptr;
};

} // namespace orvo
