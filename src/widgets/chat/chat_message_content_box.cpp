#include "widgets/chat/chat_message_content_box.h"

#include "models/chat/chat_message_content.h"
#include "widgets/chat/chat_row_resources.h"
#include "widgets/chat/chat_text_layout.h"
#include "widgets/chat/hover_widget.h"
#include "widgets/chat/invite_card_stand_in.h"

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
    if (InviteCardStandIn::isInvite(content->type))
        out.box = QRect(topLeft, QSize(width, InviteCardStandIn::size(content->type).height()));
    return out;
}

int ChatMessageContentBox::estimateHeight(const ChatRowResources& resources,
                                          const ChatMessageContent* content, int width) {
    if (!content)
        return 0;
    if (InviteCardStandIn::isInvite(content->type))
        return InviteCardStandIn::size(content->type).height();
    if (!isText(content) || content->content.isEmpty() || width <= 0)
        return 0;
    const QString& text = content->content;
    // Line breaks in a delta document are written as the two characters "\n".
    const int breaks = int(text.count(QLatin1String("\\n")));
    const int wrapped = int(std::ceil(text.size() * kAverageAdvance / width));
    const int pictures = int(text.count(QLatin1String("{\"image\"")));
    return qMax(1, qMax(breaks, wrapped)) * resources.lineHeight(ChatRowResources::Body) +
           pictures * kPictureGuess + 2 * kTextPadding;
}

QRect ChatMessageContentBox::textRect() const {
    if (!text)
        return {};
    return QRect(textOrigin, QSize(text->width(), box.height() - 2 * kTextPadding));
}

void ChatMessageContentBox::paint(QPainter& painter, const ChatRowResources& resources, bool hovered,
                                  bool withText) const {
    if (box.isEmpty())
        return;
    // The row's highlight, and a text's own one over it.
    HoverWidget::paint(painter, box, type, hovered);
    if (text) {
        HoverWidget::paint(painter, box, type, hovered);
        text->draw(painter, textOrigin, resources.textStyle().color, withText);
        return;
    }
    InviteCardStandIn::paint(painter, box, type);
}

} // namespace orvo
