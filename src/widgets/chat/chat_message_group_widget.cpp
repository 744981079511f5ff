#include "widgets/chat/chat_message_group_widget.h"

#include "models/chat/chat_message_group.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/chat/chat_row_resources.h"
#include "widgets/chat/chat_text_layout.h"
#include "widgets/chat/game_invite_widget.h"
#include "widgets/kit_drawing/line_icon.h"
#include "widgets/kit_drawing/spinner.h"
#include "widgets/user/user_avatar.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace orvo {

namespace {

// A one-line text as its own document, so the selection overlay can show it in place.
std::shared_ptr<QTextDocument> lineDocument(const QString& text, const QFont& font, const QColor& color) {
    auto document = std::make_shared<QTextDocument>();
    document->setDocumentMargin(0);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(font);
    QTextCharFormat format;
    format.setForeground(color);
    QTextCursor(document.get()).insertText(text, format);
    return document;
}

} // namespace

ChatMessageGroupWidget::ChatMessageGroupWidget(ChatRowResources& resources, const ChatRow& row, int width)
    : m_resources(resources), m_row(row), m_width(width) {
    switch (row.kind) {
    case ChatRowKind::DateDivider:
        layoutDivider();
        break;
    case ChatRowKind::GroupHead:
        layoutHead();
        break;
    case ChatRowKind::Content:
        layoutFurther();
        break;
    case ChatRowKind::Header:
        break;
    }
}

int ChatMessageGroupWidget::failureHeight(const ChatRowResources& resources, const ChatRow& row) {
    if (!row.message || row.message->errorMsg().isEmpty())
        return 0;
    return kFailureGap + qMax(kFailureIconSize, resources.lineHeight(ChatRowResources::Small));
}

int ChatMessageGroupWidget::estimateHeight(const ChatRowResources& resources, const ChatRow& row, int width) {
    switch (row.kind) {
    case ChatRowKind::DateDivider:
        return 2 * kDividerPadding + resources.lineHeight(ChatRowResources::Small);
    case ChatRowKind::GroupHead: {
        const int content =
            ChatMessageContentBox::estimateHeight(resources, row.content(), width - kAvatarSize - kAvatarGap);
        return kHeadTop + qMax(kAvatarSize, resources.lineHeight(ChatRowResources::Name) + content +
                                                failureHeight(resources, row));
    }
    case ChatRowKind::Content: {
        const int content = ChatMessageContentBox::estimateHeight(
            resources, row.content(), width - kIndent - HoverMessageWidget::kTimeColumn);
        return kContentGap + content + failureHeight(resources, row);
    }
    case ChatRowKind::Header:
        break;
    }
    return 0;
}

QString ChatMessageGroupWidget::dateKey() const {
    return chatDateKey(m_row.date);
}

QString ChatMessageGroupWidget::headTime() const {
    return m_row.message ? DateFormatter::formatHHmm(m_row.message->createTime()) : QString();
}

void ChatMessageGroupWidget::layoutDivider() {
    const QFontMetrics metrics(m_resources.font(ChatRowResources::Small));
    const int textWidth = metrics.horizontalAdvance(dateKey());
    const int lines = qMax(0, m_width - textWidth - 2 * kDividerTextPadding);
    m_date = QRect(lines / 2 + kDividerTextPadding, kDividerPadding, textWidth,
                   m_resources.lineHeight(ChatRowResources::Small));
    m_height = 2 * kDividerPadding + m_date.height();
}

void ChatMessageGroupWidget::layoutHead() {
    const int left = kAvatarSize + kAvatarGap;
    const int column = qMax(1, m_width - left);
    const QString time = headTime();
    const QFontMetrics small(m_resources.font(ChatRowResources::Small));
    const int timeWidth = small.horizontalAdvance(time);
    const QFontMetrics name(m_resources.font(ChatRowResources::Name));
    const int lineHeight = m_resources.lineHeight(ChatRowResources::Name);
    const bool loading = m_row.message->loading();
    const int spinnerWidth = loading ? kTimeGap + HoverMessageWidget::kSpinnerSize : 0;
    m_nickname = name.elidedText(m_row.message->nickname(), Qt::ElideRight,
                                 qMax(0, column - kTimeGap - timeWidth - spinnerWidth));
    m_name = QRect(left, kHeadTop, name.horizontalAdvance(m_nickname), lineHeight);
    const int smallHeight = m_resources.lineHeight(ChatRowResources::Small);
    m_time = QRect(m_name.right() + 1 + kTimeGap, kHeadTop + (lineHeight - smallHeight) / 2, timeWidth,
                   smallHeight);
    if (loading)
        m_spinner = QRect(m_time.right() + 1 + kTimeGap,
                          kHeadTop + (lineHeight - HoverMessageWidget::kSpinnerSize) / 2,
                          HoverMessageWidget::kSpinnerSize, HoverMessageWidget::kSpinnerSize);
    m_content = ChatMessageContentBox::layout(m_resources, m_row.content(),
                                              QPoint(left, kHeadTop + lineHeight), column);
    const int failure = failureHeight(m_resources, m_row);
    if (failure > 0)
        m_failure = QRect(left + kFailureTextIndent, kHeadTop + lineHeight + m_content.height() + kFailureGap,
                          column - kFailureTextIndent, failure - kFailureGap);
    m_height = kHeadTop + qMax(kAvatarSize, lineHeight + m_content.height() + failure);
}

void ChatMessageGroupWidget::layoutFurther() {
    m_further.emplace(m_resources, m_row.content(), m_row.message->loading(), QPoint(kIndent, kContentGap),
                      qMax(1, m_width - kIndent));
    m_content = m_further->content();
    const int failure = failureHeight(m_resources, m_row);
    const int bottom = kContentGap + m_further->height();
    if (failure > 0)
        m_failure =
            QRect(kIndent + kFailureIndent + kFailureTextIndent, bottom + kFailureGap,
                  qMax(0, m_width - kIndent - kFailureIndent - kFailureTextIndent), failure - kFailureGap);
    m_height = bottom + failure;
}

ChatRowHit ChatMessageGroupWidget::hit(const QPoint& pos) const {
    if (m_date.contains(pos) || m_time.contains(pos))
        return {m_date.contains(pos) ? DatePart : TimePart, Qt::IBeamCursor};
    if (!m_content.box.contains(pos))
        return {};
    if (m_content.joinButtonRect().contains(pos)) {
        const bool join = m_content.canJoin(false);
        return {JoinPart, join ? Qt::PointingHandCursor : Qt::ArrowCursor, join};
    }
    if (m_content.cardNicknameRect().contains(pos))
        return {CardNicknamePart, Qt::IBeamCursor};
    if (m_content.cardRoomNoRect().contains(pos))
        return {CardRoomNoPart, Qt::IBeamCursor};
    if (m_content.text) {
        const QPointF inText = QPointF(pos - m_content.textOrigin);
        if (!m_content.text->linkAt(inText).isEmpty())
            return {LinkPart, Qt::PointingHandCursor};
        if (m_content.text->imageAt(inText))
            return {ImagePart, Qt::PointingHandCursor};
        if (m_content.textRect().contains(pos))
            return {ContentPart, Qt::IBeamCursor};
    }
    return {ContentPart};
}

std::optional<QString> ChatMessageGroupWidget::imageAt(const QPoint& pos) const {
    if (!m_content.text || !m_content.box.contains(pos))
        return std::nullopt;
    return m_content.text->imageAt(QPointF(pos - m_content.textOrigin));
}

std::optional<ChatRowSelectable> ChatMessageGroupWidget::selectable(int part) const {
    switch (part) {
    case ContentPart:
        if (m_content.text)
            return ChatRowSelectable{m_content.textRect(), m_content.text->document(), ContentPart};
        break;
    case CardNicknamePart:
    case CardRoomNoPart:
        if (m_content.gameInvite) {
            const bool nickname = part == CardNicknamePart;
            return ChatRowSelectable{
                nickname ? m_content.cardNicknameRect() : m_content.cardRoomNoRect(),
                lineDocument(nickname ? m_content.gameInvite->nickname : m_content.gameInvite->roomNo,
                             GameInviteWidget::detailFont(), Qt::white),
                part};
        }
        break;
    case DatePart:
        if (!m_date.isEmpty())
            return ChatRowSelectable{m_date,
                                     lineDocument(dateKey(), m_resources.font(ChatRowResources::Small),
                                                  ThemeHelper::secondaryTextColor()),
                                     DatePart};
        break;
    case TimePart:
        if (!m_time.isEmpty())
            return ChatRowSelectable{m_time,
                                     lineDocument(headTime(), m_resources.font(ChatRowResources::Small),
                                                  ThemeHelper::secondaryTextColor()),
                                     TimePart};
        break;
    }
    return std::nullopt;
}

std::optional<ChatRowSelectable> ChatMessageGroupWidget::selectableAt(const QPoint& pos) const {
    if (m_date.contains(pos))
        return selectable(DatePart);
    if (m_time.contains(pos))
        return selectable(TimePart);
    if (m_content.text && m_content.box.contains(pos))
        return selectable(ContentPart);
    if (m_content.cardNicknameRect().contains(pos))
        return selectable(CardNicknamePart);
    if (m_content.cardRoomNoRect().contains(pos))
        return selectable(CardRoomNoPart);
    return std::nullopt;
}

QRect ChatMessageGroupWidget::spinnerRect() const {
    return m_further ? m_further->spinnerRect() : m_spinner;
}

ChatCardState ChatMessageGroupWidget::cardState(const ChatRowState& state) {
    ChatCardState card;
    card.joining = state.joining;
    card.buttonHovered = state.hovered && state.hit.join;
    card.overlaid = state.overlaidPart == CardNicknamePart ? 1 : state.overlaidPart == CardRoomNoPart ? 2 : 0;
    return card;
}

void ChatMessageGroupWidget::paint(QPainter& p, const ChatRowState& state) const {
    switch (m_row.kind) {
    case ChatRowKind::DateDivider:
        paintDivider(p, state.overlaidPart != DatePart);
        break;
    case ChatRowKind::GroupHead:
        paintHead(p, state);
        break;
    case ChatRowKind::Content: {
        const int part = state.hovered ? state.hit.part : Nothing;
        const bool contentHovered = part == ContentPart || part == LinkPart || part == ImagePart;
        m_further->paint(p, state.hovered, contentHovered, state.overlaidPart != ContentPart,
                         cardState(state));
        paintFailure(p);
        break;
    }
    case ChatRowKind::Header:
        break;
    }
}

void ChatMessageGroupWidget::paintDivider(QPainter& p, bool withText) const {
    const int middle = m_height / 2;
    const QColor line = ThemeHelper::dividerColor();
    p.fillRect(QRect(0, middle, m_date.left() - kDividerTextPadding, 1), line);
    const int second = m_date.right() + 1 + kDividerTextPadding;
    p.fillRect(QRect(second, middle, qMax(0, m_width - kDividerEndIndent - second), 1), line);
    if (!withText)
        return;
    p.setFont(m_resources.font(ChatRowResources::Small));
    p.setPen(ThemeHelper::secondaryTextColor());
    p.drawText(m_date, Qt::AlignLeft | Qt::AlignTop, dateKey());
}

void ChatMessageGroupWidget::paintHead(QPainter& p, const ChatRowState& state) const {
    const ChatMessage& message = *m_row.message;
    UserAvatar::paint(p, QRectF(0, kHeadTop, kAvatarSize, kAvatarSize),
                      message.headPortrait().value_or(QString()));
    p.setFont(m_resources.font(ChatRowResources::Name));
    p.setPen(ThemeHelper::textColor());
    p.drawText(m_name, Qt::AlignLeft | Qt::AlignVCenter, m_nickname);
    if (state.overlaidPart != TimePart) {
        p.setFont(m_resources.font(ChatRowResources::Small));
        p.setPen(ThemeHelper::secondaryTextColor());
        p.drawText(m_time, Qt::AlignLeft | Qt::AlignTop, headTime());
    }
    if (!m_spinner.isEmpty())
        Spinner::paintFrame(p, m_spinner, ThemeHelper::primaryColor(), HoverMessageWidget::kSpinnerStroke,
                            Spinner::sharedPhase());
    const int part = state.hovered ? state.hit.part : Nothing;
    m_content.paint(p, m_resources, part == ContentPart || part == LinkPart || part == ImagePart,
                    state.overlaidPart != ContentPart, cardState(state));
    paintFailure(p);
}

void ChatMessageGroupWidget::paintFailure(QPainter& p) const {
    if (m_failure.isEmpty())
        return;
    const QColor red = ThemeHelper::errorColor();
    const QRect icon(m_failure.left(), m_failure.top() + (m_failure.height() - kFailureIconSize) / 2,
                     kFailureIconSize, kFailureIconSize);
    LineIcons::paint(p, icon, LineIcon::ErrorOutline, red);
    const QRect text = m_failure.adjusted(kFailureIconSize + kFailureIconGap, 0, 0, 0);
    const QFontMetrics metrics(m_resources.font(ChatRowResources::Small));
    p.setFont(m_resources.font(ChatRowResources::Small));
    p.setPen(red);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(QString(m_row.message->errorMsg()).replace(u'\n', u' '), Qt::ElideRight,
                                  qMax(0, text.width())));
}

} // namespace orvo
