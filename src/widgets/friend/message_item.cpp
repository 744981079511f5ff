#include "widgets/friend/message_item.h"

#include "providers/unread_provider.h"
#include "theme/theme_helper.h"
#include "utils/badge_text.h"
#include "utils/date_formatter.h"
#include "utils/string_utils.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/user_avatar.h"

#include <QMouseEvent>
#include <QPainter>

namespace orvo {

namespace {

const QColor kBadgeColor(0xD4, 0x3D, 0x37);
constexpr int kPadding = 10;

QFont sized(QFont font, int pixelSize, int weight = QFont::Normal) {
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

} // namespace

void SessionListModel::setSessions(QList<FriendSession> sessions) {
    beginResetModel();
    m_sessions = std::move(sessions);
    endResetModel();
}

int SessionListModel::indexOf(const QString& id) const {
    for (int i = 0; i < m_sessions.size(); ++i)
        if (m_sessions[i].id == id)
            return i;
    return -1;
}

void SessionListModel::replaceOrPrepend(const FriendSession& session) {
    const int at = indexOf(session.id);
    if (at >= 0) {
        m_sessions[at] = session;
        emit dataChanged(index(at), index(at));
        return;
    }
    beginInsertRows({}, 0, 0);
    m_sessions.prepend(session);
    endInsertRows();
}

void SessionListModel::prependIfMissing(const FriendSession& session) {
    if (indexOf(session.id) < 0)
        replaceOrPrepend(session);
}

void SessionListModel::remove(const QString& id) {
    for (int at = indexOf(id); at >= 0; at = indexOf(id)) {
        beginRemoveRows({}, at, at);
        m_sessions.removeAt(at);
        endRemoveRows();
    }
}

int SessionListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_sessions.size());
}

QVariant SessionListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_sessions.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_sessions[index.row()].title;
    if (role == Qt::UserRole)
        return m_sessions[index.row()].id;
    return {};
}

MessageItem::MessageItem(const SessionListModel& model, const UnreadProvider& unread, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_unread(unread) {}

QRect MessageItem::closeButtonRect(const QRect& row) {
    return QRect(row.right() - kPadding - 24, row.center().y() - 12, 24, 24);
}

QRectF MessageItem::avatarRect(const QRect& row) {
    return QRectF(row.left() + kPadding, row.center().y() - kAvatar / 2.0, kAvatar, kAvatar);
}

QRectF MessageItem::badgeRect(const QRect& row, const QString& text) {
    const QFontMetrics metrics(sized(QFont(), 11, QFont::Bold));
    const qreal width = qMax<qreal>(18, metrics.horizontalAdvance(text) + 8);
    const QRectF avatar = avatarRect(row);
    return QRectF(avatar.right() + 2 - width, avatar.top() - 2, width, 18);
}

QSize MessageItem::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {0, kHeight};
}

void MessageItem::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (index.row() >= m_model.sessions().size())
        return;
    const FriendSession& s = m_model.sessions().at(index.row());
    const QRect r = option.rect.adjusted(6, 2, -6, -2);
    const bool selected = s.id == m_selectedId;
    const bool hovered = option.state & QStyle::State_MouseOver;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    if (selected || hovered) {
        p->setBrush(selected ? ThemeHelper::selectedColor() : ThemeHelper::hoverColor());
        p->drawRoundedRect(r, 6, 6);
    }
    const QRectF avatar = avatarRect(r);
    UserAvatar::paint(*p, avatar, s.picture.value_or(QString()),
                      s.isGroup() ? std::nullopt : std::optional(s.online), s.isGroup());
    const QString badge = badgeText(m_unread.getSessionUnread(s.id));
    if (!badge.isEmpty()) {
        const QRectF box = badgeRect(r, badge);
        p->setBrush(kBadgeColor);
        p->drawRoundedRect(box, 9, 9);
        p->setFont(sized(option.font, 11, QFont::Bold));
        p->setPen(Qt::white);
        p->drawText(box, Qt::AlignCenter, badge);
    }

    const int textLeft = int(avatar.right()) + 10;
    int right = r.right() - kPadding;
    if (hovered)
        right = closeButtonRect(r).left() - 6;
    // The tag or the time at the right end of the first line, only with a last time.
    QString trailing;
    if (s.lastTime)
        trailing = s.isPrivate() ? QStringLiteral("私信") : DateFormatter::getMessageListTime(*s.lastTime);
    const QFont small = sized(option.font, 12);
    const QFont tagFont = sized(option.font, 12, QFont::Bold);
    int titleRight = right;
    const int lineTop = r.center().y() - 19;
    if (!trailing.isEmpty()) {
        const QFontMetrics m(s.isPrivate() ? tagFont : small);
        const int w = m.horizontalAdvance(trailing) + (s.isPrivate() ? 8 : 0);
        const QRect box(right - w, lineTop + 1, w, 18);
        if (s.isPrivate()) {
            p->setPen(Qt::NoPen);
            p->setBrush(ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.12));
            p->drawRoundedRect(box, 4, 4);
            p->setFont(tagFont);
            p->setPen(ThemeHelper::primaryColor());
        } else {
            p->setFont(small);
            p->setPen(ThemeHelper::secondaryTextColor());
        }
        p->drawText(box, Qt::AlignCenter, trailing);
        titleRight = box.left() - 6;
    }
    const QFont title = sized(option.font, 14, selected ? QFont::DemiBold : QFont::Normal);
    p->setFont(title);
    p->setPen(ThemeHelper::textColor());
    const QFontMetrics titleMetrics(title);
    p->drawText(
        QRect(textLeft, lineTop, titleRight - textLeft, 20), Qt::AlignLeft | Qt::AlignVCenter,
        titleMetrics.elidedText(StringUtils::previewPrefix(s.title), Qt::ElideRight, titleRight - textLeft));
    p->setFont(small);
    p->setPen(ThemeHelper::secondaryTextColor());
    const QFontMetrics smallMetrics(small);
    p->drawText(
        QRect(textLeft, lineTop + 22, right - textLeft, 18), Qt::AlignLeft | Qt::AlignVCenter,
        smallMetrics.elidedText(StringUtils::previewPrefix(s.lastMessage.value_or(QString())).simplified(),
                                Qt::ElideRight, right - textLeft));

    if (hovered) {
        const QRect close = closeButtonRect(r);
        p->setPen(Qt::NoPen);
        p->setBrush(ThemeHelper::withOpacity(ThemeHelper::textColor(), 0.08));
        p->drawEllipse(close);
        AccountIcons::paint(*p, QRectF(close).adjusted(5, 5, -5, -5), AccountIcon::Close,
                            ThemeHelper::iconColor());
    }
    p->restore();
}

bool MessageItem::editorEvent(QEvent* event, QAbstractItemModel*, const QStyleOptionViewItem& option,
                              const QModelIndex& index) {
    if (event->type() != QEvent::MouseButtonRelease || index.row() >= m_model.sessions().size())
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const QString id = m_model.sessions().at(index.row()).id;
    if (closeButtonRect(option.rect.adjusted(6, 2, -6, -2)).contains(mouse->position().toPoint()))
        emit closeRequested(id);
    else
        emit tapped(id);
    return true;
}

} // namespace orvo
