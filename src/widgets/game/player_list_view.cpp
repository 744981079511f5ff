#include "widgets/game/player_list_view.h"

#include "theme/pixel_font.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/game_colors.h"
#include "widgets/game/player_latency.h"
#include "widgets/game/player_texts.h"
#include "widgets/game/room_members_model.h"
#include "widgets/user/user_avatar.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace orvo {

namespace t = player_texts;

namespace {

constexpr int kSide = 16;
constexpr int kAvatar = 40;
constexpr int kFixedColumn = 80;
constexpr int kMark = 16;
constexpr int kButton = 24;

QFont nameFont(bool owner) {
    return pixelFont(14, owner ? QFont::Bold : QFont::Normal);
}

QString ipText(const GameRoomUser& m) {
    return m.virtualIp.value_or(t::kUnassigned);
}

} // namespace

PlayerListView::Columns PlayerListView::columns(const QRect& row) {
    Columns c;
    c.avatar = QRect(row.left() + kSide, row.top(), kAvatar, row.height());
    c.actions = QRect(row.right() + 1 - kSide - kFixedColumn, row.top(), kFixedColumn, row.height());
    c.latency = QRect(c.actions.left() - kFixedColumn, row.top(), kFixedColumn, row.height());
    const int left = c.avatar.right() + 1 + kSide;
    const int flexible = qMax(0, c.latency.left() - left);
    c.name = QRect(left, row.top(), flexible / 2, row.height());
    c.ip = QRect(left + flexible / 2, row.top(), flexible - flexible / 2, row.height());
    return c;
}

// The bold column titles over the rows.
class PlayerListView::Header : public QWidget {
public:
    explicit Header(QWidget* parent) : QWidget(parent) { followTheme(this); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const Columns c = columns(rect());
        p.setFont(pixelFont(13, QFont::Bold));
        p.setPen(ThemeHelper::textColor());
        p.drawText(c.name, Qt::AlignLeft | Qt::AlignVCenter, t::kColumnName);
        p.drawText(c.ip, Qt::AlignLeft | Qt::AlignVCenter, t::kColumnIp);
        p.drawText(c.latency, Qt::AlignCenter, t::kColumnLatency);
        p.fillRect(QRect(0, height() - 1, width(), 1), ThemeHelper::dividerColor());
    }
};

class PlayerListView::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(PlayerListView& view) : QStyledItemDelegate(&view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return QSize(option.rect.width(), kRowHeight);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QPainter& p = *painter;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const QRect& r = option.rect;
        const bool hovered = option.state & QStyle::State_MouseOver;
        if (hovered)
            p.fillRect(r, ThemeHelper::hoverColor());
        const RoomMembersModel& model = m_view.membersModel();
        if (model.isInviteRow(index.row())) {
            m_view.paintInviteIcon(p, r, hovered);
            p.restore();
            return;
        }
        const GameRoomUser& m = model.member(index.row());
        if (m.isOwner())
            p.fillRect(QRect(r.left(), r.top(), 3, r.height()), game_colors::kFair);
        const PlayerCellLayout l = m_view.cellLayout(r, m);
        UserAvatar::paint(p, l.avatar, m.headPortrait, m.isOnline);
        const QFont name = nameFont(m.isOwner());
        p.setFont(name);
        p.setPen(ThemeHelper::textColor());
        p.drawText(l.name, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(name).elidedText(m.nickname, Qt::ElideRight, l.name.width()));
        m_view.paintOwnerMark(p, l, m);
        p.setFont(pixelFont(13));
        p.setPen(ThemeHelper::secondaryTextColor());
        p.drawText(l.ip, Qt::AlignLeft | Qt::AlignVCenter, ipText(m));
        m_view.paintLatency(p, l, m, Qt::AlignHCenter);
        m_view.paintActions(p, index.row(), l);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1),
                   ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.5));
        p.restore();
    }

private:
    PlayerListView& m_view;
};

PlayerListView::PlayerListView(RoomMembersModel& model, PlayerViewActions actions, QWidget* parent)
    : PlayerView(model, std::move(actions), parent), m_header(new Header(this)) {
    setObjectName(QStringLiteral("playerListView"));
    setViewportMargins(0, kHeaderHeight, 0, 0);
    setItemDelegate(new Delegate(*this));
}

void PlayerListView::resizeEvent(QResizeEvent* event) {
    PlayerView::resizeEvent(event);
    m_header->setGeometry(0, 0, viewport()->width(), kHeaderHeight);
}

PlayerCellLayout PlayerListView::cellLayout(const QRect& cell, const GameRoomUser& member) const {
    const Columns c = columns(cell);
    const bool owner = member.isOwner();
    PlayerCellLayout l;
    l.avatar = QRect(c.avatar.left(), cell.top() + (cell.height() - kAvatar) / 2, kAvatar, kAvatar);
    const int markRoom = owner ? kMark + 4 : 0;
    const int nameWidth = qMin(QFontMetrics(nameFont(owner)).horizontalAdvance(member.nickname) + 1,
                               qMax(0, c.name.width() - 8 - markRoom));
    l.name = QRect(c.name.left(), cell.top(), nameWidth, cell.height());
    if (owner)
        l.ownerMark = QRect(l.name.right() + 5, cell.top() + (cell.height() - kMark) / 2, kMark, kMark);
    const int ipWidth = qMin(QFontMetrics(pixelFont(13)).horizontalAdvance(ipText(member)) + 1, c.ip.width());
    l.ip = QRect(c.ip.left(), cell.top() + (cell.height() - 20) / 2, qMax(0, ipWidth), 20);
    const int width = latencyWidth(member);
    const int left = c.latency.left() + (c.latency.width() - width) / 2;
    l.latency = QRect(left, cell.top() + (cell.height() - 20) / 2, width, 20);
    if (showsRelayMark(member))
        l.relayMark = QRect(l.latency.right() + 1 - 14, l.latency.top() + 3, 14, 14);
    if (showsActions(member)) {
        const int top = cell.top() + (cell.height() - kButton) / 2;
        l.kick = QRect(c.actions.right() + 1 - kButton, top, kButton, kButton);
        l.transfer = QRect(l.kick.left() - 8 - kButton, top, kButton, kButton);
    }
    return l;
}

QRect PlayerListView::inviteRect(const QRect& cell) const {
    return cell;
}

} // namespace orvo
