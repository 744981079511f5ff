#include "widgets/chat/chat_message_content_box.h"

#include "app/app_context.h"
#include "foundation/clock.h"
#include "models/chat/chat_message_content.h"
#include "widgets/chat/channel_invite_widget.h"
#include "widgets/chat/chat_row_resources.h"
#include "widgets/chat/chat_text_layout.h"
#include "widgets/chat/game_invite_widget.h"
#include "widgets/chat/hover_widget.h"

#include <QPainter>
#include <QTextDocument>
#include <cmath>

namespace orvo {

namespace {

// A guess of the advance of one character of the body font, for estimates.
constexpr qreal kAverageAdvance = 11;
constexpr int kPictureGuess = 150;

bool isText(const ChatMessageContent* content) {
    return content && content->type == QLatin1String("text");
}

bool isChannelInvite(const QString& type) {
    return type == QLatin1String("channel_invite");
}

bool isGameInvite(const QString& type) {
    return type == QLatin1String("game_invite");
}

// The height of an invitation content's box; 0 for other kinds.
int inviteHeight(const QString& type) {
    if (isChannelInvite(type))
        return ChannelInviteWidget::size().height();
    if (isGameInvite(type))
        return GameInviteWidget::size().height();
    return 0;
}

QDateTime now() {
    return AppContext::hasCurrent() ? AppContext::current().clock().now() : QDateTime::currentDateTime();
}

} // namespace

ChatMessageContentBox ChatMessageContentBox::layout(ChatRowResources& resources,
                                                    const ChatMessageContent* content, QPoint topLeft,
                                                    int width) {
    ChatMessageContentBox out;
    if (!content)
        return out;
    out.type = content->type;
    if (isText(content)) {
        out.text = resources.textLayout(content->content);
        if (!out.text || out.text->kind() == ChatTextKind::Empty) {
            out.text.reset();
            return out;
        }
        const int textWidth = qMax(1, width - 2 * kTextPadding);
        const int height = int(std::ceil(out.text->heightAt(textWidth)));
        out.box = QRect(topLeft, QSize(width, height + 2 * kTextPadding));
        out.textOrigin = topLeft + QPoint(kTextPadding, kTextPadding);
        return out;
    }
    if (const int height = inviteHeight(content->type); height > 0) {
        out.box = QRect(topLeft, QSize(width, height));
        if (isChannelInvite(content->type))
            out.channelInvite = ChannelInviteContent::read(content->content);
        else
            out.gameInvite = GameInviteContent::read(content->content);
    }
    return out;
}

int ChatMessageContentBox::estimateHeight(const ChatRowResources& resources,
                                          const ChatMessageContent* content, int width) {
    if (!content)
        return 0;
    if (const int height = inviteHeight(content->type); height > 0)
        return height;
    if (!isText(content) || content->content.isEmpty() || width <= 0)
        return 0;
    // Only what a row can show is guessed at, as only that is laid out.
    const QStringView text = QStringView(content->content).left(ChatTextLayout::kReadLimit);
    // Line breaks in a delta document are written as the two characters "\n".
    const int breaks = int(text.count(QStringView(u"\\n")));
    const qsizetype shown = qMin<qsizetype>(text.size(), ChatTextLayout::kShownChars);
    const int wrapped = int(std::ceil(shown * kAverageAdvance / width));
    const int lines = qMin(ChatTextLayout::kShownLines + 1, qMax(1, qMax(breaks, wrapped)));
    const int pictures = int(text.count(QStringView(u"{\"image\"")));
    return lines * resources.lineHeight(ChatRowResources::Body) + pictures * kPictureGuess + 2 * kTextPadding;
}

QRect ChatMessageContentBox::textRect() const {
    if (!text)
        return {};
    return QRect(textOrigin, QSize(text->width(), box.height() - 2 * kTextPadding));
}

QRect ChatMessageContentBox::joinButtonRect() const {
    if (channelInvite)
        return ChannelInviteWidget::buttonRect(box, *channelInvite, now());
    if (gameInvite)
        return GameInviteWidget::buttonRect(box);
    return {};
}

bool ChatMessageContentBox::canJoin(bool joining) const {
    if (channelInvite)
        return ChannelInviteWidget::canJoin(*channelInvite, now(), joining);
    return gameInvite && !joining;
}

QRect ChatMessageContentBox::cardNicknameRect() const {
    return gameInvite ? GameInviteWidget::nicknameRect(box, *gameInvite) : QRect();
}

QRect ChatMessageContentBox::cardRoomNoRect() const {
    return gameInvite ? GameInviteWidget::roomNoRect(box, *gameInvite) : QRect();
}

void ChatMessageContentBox::paint(QPainter& painter, const ChatRowResources& resources, bool hovered,
                                  bool withText, ChatCardState card) const {
    if (box.isEmpty())
        return;
    // The row's highlight, and a text's own one over it.
    HoverWidget::paint(painter, box, type, hovered);
    if (text) {
        HoverWidget::paint(painter, box, type, hovered);
        text->draw(painter, textOrigin, resources.textStyle().color, withText);
        return;
    }
    if (channelInvite)
        ChannelInviteWidget::paint(painter, box, *channelInvite, now(), {card.joining, card.buttonHovered});
    else if (gameInvite)
        GameInviteWidget::paint(painter, box, *gameInvite, {card.joining, card.buttonHovered}, card.overlaid);
}

} // namespace orvo
