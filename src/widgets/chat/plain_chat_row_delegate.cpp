#include "widgets/chat/plain_chat_row_delegate.h"

#include "foundation/delta/delta_document.h"
#include "models/chat/chat_message_group.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/remote_picture.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <cmath>

namespace orvo {

namespace {

// Header
constexpr int kHeaderPadding = 16;
constexpr int kIconSize = 64;
constexpr int kIconGap = 8;
constexpr int kHeadsetSize = 32;
constexpr int kTitleGap = 4;
// Date divider
constexpr int kDividerPadding = 6;
constexpr int kDividerTextPadding = 16;
constexpr int kDividerEndIndent = 16;
// Group head
constexpr int kHeadTop = 10;
constexpr int kAvatarSize = 40;
constexpr int kAvatarGap = 12;
constexpr int kTimeGap = 8;
// Further contents
constexpr int kContentGap = 2;
constexpr int kIndent = 8;
constexpr int kTimeColumn = 42;
constexpr int kFailureIndent = 45;
// Content text
constexpr int kTextPadding = 4;
constexpr int kFailureGap = 2;
constexpr qreal kHoverRadius = 4;
// A guess of the advance of one character of the body font, for estimates.
constexpr qreal kAverageAdvance = 11;

QFont fontOf(int pixelSize, int weight = QFont::Normal) {
    QFont f = QGuiApplication::font();
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    return f;
}

// What the plain painter shows of a content: a delta document's plain text, or the text as it
// is; nothing for a kind it does not know.
QString plainText(const ChatMessageContent* content) {
    if (!content)
        return {};
    if (content->type == QLatin1String("text")) {
        if (const auto document = DeltaDocument::tryFromText(content->content))
            return document->toPlainText();
        return content->content;
    }
    if (content->type == QLatin1String("channel_invite") || content->type == QLatin1String("game_invite"))
        return content->content;
    return {};
}

// The guessed number of lines of a content's text at `width`, from the stored text alone.
int estimatedLines(const ChatMessageContent* content, int width) {
    if (!content || content->content.isEmpty() || width <= 0)
        return 0;
    const QString& text = content->content;
    // Line breaks in a delta document are written as the two characters "\n".
    const int breaks = static_cast<int>(text.count(QLatin1String("\\n")));
    const int wrapped = static_cast<int>(std::ceil(text.size() * kAverageAdvance / width));
    return qMax(1, qMax(breaks, wrapped));
}

void drawCircle(QPainter& p, const QRectF& rect, const QColor& color) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(rect);
    p.restore();
}

} // namespace

size_t qHash(const PlainChatRowDelegate::LayoutKey& key, size_t seed) {
    return qHashMulti(seed, key.text, key.width, key.kind);
}

PlainChatRowDelegate::PlainChatRowDelegate(QObject* parent)
    : ChatRowDelegate(parent), m_headerPicture(new RemotePicture(this)) {
    m_fonts[Body] = fontOf(14);
    m_fonts[Name] = fontOf(14, QFont::Medium);
    m_fonts[Small] = fontOf(12);
    m_fonts[Title] = fontOf(20, QFont::Bold);
    m_fonts[Subtitle] = fontOf(14);
    for (int role = 0; role < FontRoles; ++role)
        m_lineHeights[role] = QFontMetrics(m_fonts[role]).height();
    connect(m_headerPicture, &RemotePicture::changed, this, &ChatRowDelegate::repaintNeeded);
}

PlainChatRowDelegate::~PlainChatRowDelegate() = default;

const QTextLayout* PlainChatRowDelegate::layout(const QString& text, FontRole role, int width) {
    if (text.isEmpty() || width <= 0)
        return nullptr;
    const LayoutKey key{text, width, role};
    if (QTextLayout* cached = m_layouts.object(key))
        return cached;
    return store(key, text, role);
}

const QTextLayout* PlainChatRowDelegate::contentLayout(const ChatMessageContent* content, int width) {
    if (!content || content->content.isEmpty() || width <= 0)
        return nullptr;
    // Only "text" contents are read as documents, so the kind is part of the key.
    const LayoutKey key{content->content, width,
                        kContentKind + (content->type == QLatin1String("text") ? 1 : 0)};
    if (QTextLayout* cached = m_layouts.object(key))
        return cached;
    const QString text = plainText(content);
    return text.isEmpty() ? nullptr : store(key, text, Body);
}

int PlainChatRowDelegate::heightOf(const QTextLayout* layout) {
    return layout ? static_cast<int>(std::ceil(layout->boundingRect().height())) : 0;
}

const QTextLayout* PlainChatRowDelegate::store(const LayoutKey& key, const QString& text, FontRole role) {
    const int width = key.width;
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    auto* layout = new QTextLayout(lines, m_fonts[role]);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    m_layouts.insert(key, layout);
    return layout;
}

int PlainChatRowDelegate::contentHeight(const ChatRow& row, int width) {
    const int text = heightOf(contentLayout(row.content(), width - 2 * kTextPadding));
    return text > 0 ? text + 2 * kTextPadding : 0;
}

int PlainChatRowDelegate::failureHeight(const ChatRow& row) const {
    return row.message && !row.message->errorMsg().isEmpty() ? kFailureGap + m_lineHeights[Small] : 0;
}

int PlainChatRowDelegate::headerHeight(const ChatRow& row, int width) {
    const bool icon = row.chatBegin->icon && !row.chatBegin->icon->isEmpty();
    return kHeaderPadding + (icon ? kIconSize + kIconGap : 0) +
           heightOf(layout(row.chatBegin->title, Title, width)) + kTitleGap +
           heightOf(layout(row.chatBegin->subtitle, Subtitle, width)) + kHeaderPadding;
}

int PlainChatRowDelegate::estimateHeight(const ChatRow& row, int width) const {
    switch (row.kind) {
    case ChatRowKind::Header:
        return kHeaderPadding + kIconSize + kIconGap + m_lineHeights[Title] + kTitleGap +
               m_lineHeights[Subtitle] + kHeaderPadding;
    case ChatRowKind::DateDivider:
        return 2 * kDividerPadding + m_lineHeights[Small];
    case ChatRowKind::GroupHead: {
        const int lines = estimatedLines(row.content(), width - kAvatarSize - kAvatarGap);
        const int content = lines > 0 ? lines * m_lineHeights[Body] + 2 * kTextPadding : 0;
        return kHeadTop + qMax(kAvatarSize, m_lineHeights[Name] + content + failureHeight(row));
    }
    case ChatRowKind::Content: {
        const int lines = estimatedLines(row.content(), width - kIndent - kTimeColumn);
        const int content = lines > 0 ? lines * m_lineHeights[Body] + 2 * kTextPadding : 0;
        return kContentGap + content + failureHeight(row);
    }
    }
    return 0;
}

int PlainChatRowDelegate::heightForWidth(const ChatRow& row, int width) {
    switch (row.kind) {
    case ChatRowKind::Header:
        return headerHeight(row, width);
    case ChatRowKind::DateDivider:
        return 2 * kDividerPadding + m_lineHeights[Small];
    case ChatRowKind::GroupHead: {
        const int column = width - kAvatarSize - kAvatarGap;
        return kHeadTop +
               qMax(kAvatarSize, m_lineHeights[Name] + contentHeight(row, column) + failureHeight(row));
    }
    case ChatRowKind::Content:
        return kContentGap + contentHeight(row, width - kIndent - kTimeColumn) + failureHeight(row);
    }
    return 0;
}

QRect PlainChatRowDelegate::contentRect(const ChatRow& row, const QSize& size) {
    if (row.kind == ChatRowKind::GroupHead) {
        const int left = kAvatarSize + kAvatarGap;
        const int top = kHeadTop + m_lineHeights[Name];
        return QRect(left, top, size.width() - left, contentHeight(row, size.width() - left));
    }
    if (row.kind == ChatRowKind::Content) {
        const int left = kIndent + kTimeColumn;
        return QRect(left, kContentGap, size.width() - left, contentHeight(row, size.width() - left));
    }
    return {};
}

ChatRowHit PlainChatRowDelegate::hitTest(const ChatRow& row, const QSize& size, const QPoint& pos) {
    return contentRect(row, size).contains(pos) ? ChatRowHit{ContentPart} : ChatRowHit{};
}

void PlainChatRowDelegate::paint(QPainter& painter, const ChatRow& row, const QSize& size,
                                 const ChatRowState& state) {
    switch (row.kind) {
    case ChatRowKind::Header:
        paintHeader(painter, row, size);
        break;
    case ChatRowKind::DateDivider:
        paintDivider(painter, row, size);
        break;
    case ChatRowKind::GroupHead:
        paintHead(painter, row, size, state);
        break;
    case ChatRowKind::Content:
        paintContentRow(painter, row, size, state);
        break;
    }
}

void PlainChatRowDelegate::paintHeader(QPainter& p, const ChatRow& row, const QSize& size) {
    const ChatBegin& begin = *row.chatBegin;
    int y = kHeaderPadding;
    if (begin.icon && !begin.icon->isEmpty()) {
        const QRectF circle(0, y, kIconSize, kIconSize);
        drawCircle(p, circle, ThemeHelper::cardColor());
        const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        m_headerPicture->load(*begin.icon, QSize(kIconSize, kIconSize) * dpr);
        if (m_headerPicture->isReady()) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath clip;
            clip.addEllipse(circle);
            p.setClipPath(clip, Qt::IntersectClip);
            RemotePicture::paintCover(p, m_headerPicture->image(), circle);
            p.restore();
        } else if (m_headerPicture->hasFailed()) {
            const QRectF icon(circle.center().x() - kHeadsetSize / 2.0,
                              circle.center().y() - kHeadsetSize / 2.0, kHeadsetSize, kHeadsetSize);
            AccountIcons::paint(p, icon, AccountIcon::Headset, ThemeHelper::secondaryTextColor());
        }
        y += kIconSize + kIconGap;
    }
    p.setPen(ThemeHelper::textColor());
    if (const QTextLayout* title = layout(begin.title, Title, size.width())) {
        title->draw(&p, QPointF(0, y));
        y += heightOf(title);
    }
    y += kTitleGap;
    p.setPen(ThemeHelper::secondaryTextColor());
    if (const QTextLayout* subtitle = layout(begin.subtitle, Subtitle, size.width()))
        subtitle->draw(&p, QPointF(0, y));
}

void PlainChatRowDelegate::paintDivider(QPainter& p, const ChatRow& row, const QSize& size) {
    const QString key = chatDateKey(row.date);
    const QFontMetrics metrics(m_fonts[Small]);
    const int textWidth = metrics.horizontalAdvance(key);
    const int lines = qMax(0, size.width() - textWidth - 2 * kDividerTextPadding);
    const int first = lines / 2;
    const int middle = size.height() / 2;
    p.fillRect(QRect(0, middle, first, 1), ThemeHelper::dividerColor());
    const int textLeft = first + kDividerTextPadding;
    const int secondLeft = textLeft + textWidth + kDividerTextPadding;
    p.fillRect(QRect(secondLeft, middle, qMax(0, size.width() - kDividerEndIndent - secondLeft), 1),
               ThemeHelper::dividerColor());
    p.setFont(m_fonts[Small]);
    p.setPen(ThemeHelper::secondaryTextColor());
    p.drawText(QRect(textLeft, kDividerPadding, textWidth, m_lineHeights[Small]), Qt::AlignCenter, key);
}

void PlainChatRowDelegate::paintHead(QPainter& p, const ChatRow& row, const QSize& size,
                                     const ChatRowState& state) {
    const ChatMessage& message = *row.message;
    // The avatar's stand-in: the default person picture on the card colour.
    const QRectF avatar(0, kHeadTop, kAvatarSize, kAvatarSize);
    drawCircle(p, avatar, ThemeHelper::cardColor());
    AccountIcons::paint(p, avatar.adjusted(8, 8, -8, -8), AccountIcon::Person,
                        ThemeHelper::secondaryTextColor());
    const int left = kAvatarSize + kAvatarGap;
    const int column = size.width() - left;

    const QString time = DateFormatter::formatHHmm(message.createTime());
    const QFontMetrics small(m_fonts[Small]);
    const int timeWidth = small.horizontalAdvance(time);
    const QFontMetrics name(m_fonts[Name]);
    const QString nickname =
        name.elidedText(message.nickname(), Qt::ElideRight, qMax(0, column - kTimeGap - timeWidth));
    const int nameWidth = name.horizontalAdvance(nickname);
    const QRect line(left, kHeadTop, column, m_lineHeights[Name]);
    p.setFont(m_fonts[Name]);
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRect(line.left(), line.top(), nameWidth, line.height()), Qt::AlignLeft | Qt::AlignVCenter,
               nickname);
    p.setFont(m_fonts[Small]);
    p.setPen(ThemeHelper::secondaryTextColor());
    p.drawText(QRect(line.left() + nameWidth + kTimeGap, line.top(), timeWidth, line.height()),
               Qt::AlignLeft | Qt::AlignVCenter, time);

    const bool hovered = state.hovered && state.hit.part == ContentPart;
    const int content = paintContent(p, row, QPoint(left, line.bottom() + 1), column, hovered);
    paintFailure(p, row, QPoint(left, line.bottom() + 1 + content), column);
}

void PlainChatRowDelegate::paintContentRow(QPainter& p, const ChatRow& row, const QSize& size,
                                           const ChatRowState& state) {
    const int left = kIndent + kTimeColumn;
    const bool hovered = state.hovered && state.hit.part == ContentPart;
    const int content = paintContent(p, row, QPoint(left, kContentGap), size.width() - left, hovered);
    if (state.hovered && content > 0) {
        p.setFont(m_fonts[Small]);
        p.setPen(ThemeHelper::secondaryTextColor());
        p.drawText(QRect(kIndent, kContentGap, kTimeColumn, content), Qt::AlignLeft | Qt::AlignVCenter,
                   DateFormatter::formatHHmm(row.content()->createTime));
    }
    paintFailure(p, row, QPoint(kIndent + kFailureIndent, kContentGap + content),
                 size.width() - kIndent - kFailureIndent);
}

int PlainChatRowDelegate::paintContent(QPainter& p, const ChatRow& row, QPoint topLeft, int width,
                                       bool hovered) {
    const QTextLayout* text = contentLayout(row.content(), width - 2 * kTextPadding);
    if (!text)
        return 0;
    const int height = heightOf(text) + 2 * kTextPadding;
    if (hovered) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::hoverColor());
        p.drawRoundedRect(QRectF(topLeft, QSizeF(width, height)), kHoverRadius, kHoverRadius);
        p.restore();
    }
    p.setPen(ThemeHelper::textColor());
    text->draw(&p, QPointF(topLeft) + QPointF(kTextPadding, kTextPadding));
    return height;
}

void PlainChatRowDelegate::paintFailure(QPainter& p, const ChatRow& row, QPoint topLeft, int width) {
    if (failureHeight(row) == 0)
        return;
    const QFontMetrics metrics(m_fonts[Small]);
    p.setFont(m_fonts[Small]);
    p.setPen(ThemeHelper::errorColor());
    p.drawText(QRect(topLeft.x(), topLeft.y() + kFailureGap, width, m_lineHeights[Small]),
               Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(row.message->errorMsg(), Qt::ElideRight, width));
}

} // namespace orvo
