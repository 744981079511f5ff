#include "widgets/game/player_card_view.h"

#include "theme/pixel_font.h"
#include "theme/theme_helper.h"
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

constexpr int kPadding = 12;
constexpr int kAvatar = 40;
constexpr int kRightColumn = 84;
constexpr int kMark = 16;
constexpr int kButton = 24;

QFont nameFont() {
    return pixelFont(14, QFont::Bold);
}
QFont ipFont() {
    return pixelFont(12);
}

QString ipText(const GameRoomUser& m) {
    return t::kIpPrefix + m.virtualIp.value_or(t::kUnassigned);
}

} // namespace

class PlayerCardView::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(PlayerCardView& view) : QStyledItemDelegate(&view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return QSize(kCardWidth + kGap, cardHeight() + kGap);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QPainter& p = *painter;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        const QRect card = cardBox(option.rect);
        const RoomMembersModel& model = m_view.membersModel();
        if (model.isInviteRow(index.row())) {
            const bool hovered = option.state & QStyle::State_MouseOver;
            p.setPen(QPen(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.4), 1));
            p.setBrush(hovered ? ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.08)
                               : ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.85));
            p.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
            m_view.paintInviteIcon(p, card, hovered);
            p.restore();
            return;
        }
        const GameRoomUser& m = model.member(index.row());
        const PlayerCellLayout l = m_view.cellLayout(option.rect, m);
        const qreal border = m.isOwner() ? 2 : 1;
        p.setPen(QPen(m.isOwner() ? game_colors::kFair : ThemeHelper::dividerColor(), border));
        p.setBrush(ThemeHelper::withOpacity(ThemeHelper::cardColor(), 0.85));
        p.drawRoundedRect(QRectF(card).adjusted(border / 2, border / 2, -border / 2, -border / 2), 8, 8);

        UserAvatar::paint(p, l.avatar, m.headPortrait, m.isOnline);
        p.setFont(nameFont());
        p.setPen(ThemeHelper::textColor());
        p.drawText(l.name, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetrics(nameFont()).elidedText(m.nickname, Qt::ElideRight, l.name.width()));
        m_view.paintOwnerMark(p, l, m);
        p.setFont(ipFont());
        p.setPen(ThemeHelper::secondaryTextColor());
        p.drawText(l.ip, Qt::AlignLeft | Qt::AlignVCenter, ipText(m));
        m_view.paintLatency(p, l, m, Qt::AlignRight);
        m_view.paintActions(p, index.row(), l);
        p.restore();
    }

    static QRect cardBox(const QRect& cell) { return QRect(cell.topLeft(), QSize(kCardWidth, cardHeight())); }

private:
    PlayerCardView& m_view;
};

int PlayerCardView::cardHeight() {
    return int(kCardWidth / 3.5);
}

PlayerCardView::PlayerCardView(RoomMembersModel& model, PlayerViewActions actions, QWidget* parent)
    : PlayerView(model, std::move(actions), parent) {
    setObjectName(QStringLiteral("playerCardView"));
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setSpacing(0);
    setItemDelegate(new Delegate(*this));
}

int PlayerCardView::columnCount() const {
    return playerCardColumns(viewport()->width());
}

PlayerCellLayout PlayerCardView::cellLayout(const QRect& cell, const GameRoomUser& member) const {
    const QRect c = Delegate::cardBox(cell);
    PlayerCellLayout l;
    l.avatar = QRect(c.left() + kPadding, c.top() + (c.height() - kAvatar) / 2, kAvatar, kAvatar);
    const int columnLeft = c.right() + 1 - kPadding - kRightColumn;
    const int textLeft = l.avatar.right() + 1 + kPadding;
    const int textRight = columnLeft - 8;
    const bool actions = showsActions(member);
    const bool owner = member.isOwner();

    const QFontMetrics nameMetrics(nameFont());
    const int markRoom = owner ? kMark + 4 : 0;
    const int nameWidth =
        qMin(nameMetrics.horizontalAdvance(member.nickname) + 1, qMax(0, textRight - textLeft - markRoom));
    const int nameTop = c.top() + 14;
    l.name = QRect(textLeft, nameTop, nameWidth, 22);
    if (owner)
        l.ownerMark = QRect(l.name.right() + 5, nameTop + (22 - kMark) / 2, kMark, kMark);
    const int ipWidth =
        qMin(QFontMetrics(ipFont()).horizontalAdvance(ipText(member)) + 1, textRight - textLeft);
    l.ip = QRect(textLeft, nameTop + 26, qMax(0, ipWidth), 18);

    // The owner has no buttons: the latency sits in the middle of the column.
    const int latencyTop = owner ? c.top() + (c.height() - 20) / 2 : c.top() + 12;
    const int width = latencyWidth(member);
    const int right = c.right() + 1 - kPadding;
    l.latency = QRect(right - width, latencyTop, width, 20);
    if (showsRelayMark(member))
        l.relayMark = QRect(right - 14, latencyTop + 3, 14, 14);
    if (actions) {
        const int top = c.bottom() - 10 - kButton;
        l.kick = QRect(right - kButton, top, kButton, kButton);
        l.transfer = QRect(l.kick.left() - 8 - kButton, top, kButton, kButton);
    }
    return l;
}

QRect PlayerCardView::inviteRect(const QRect& cell) const {
    return Delegate::cardBox(cell);
}

} // namespace orvo
