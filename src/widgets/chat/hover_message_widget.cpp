#include "widgets/chat/hover_message_widget.h"

#include "models/chat/chat_message_content.h"
#include "theme/theme_helper.h"
#include "utils/date_formatter.h"
#include "widgets/chat/chat_row_resources.h"
#include "widgets/kit_drawing/spinner.h"

#include <QPainter>

namespace orvo {

HoverMessageWidget::HoverMessageWidget(ChatRowResources& resources, const ChatMessageContent* content,
                                       bool loading, QPoint topLeft, int width)
    : m_resources(resources), m_time(content ? content->createTime : QDateTime()), m_loading(loading),
      m_topLeft(topLeft),
      m_content(ChatMessageContentBox::layout(resources, content, topLeft + QPoint(kTimeColumn, 0),
                                              qMax(1, width - kTimeColumn))) {}

int HoverMessageWidget::height() const {
    return qMax(m_content.height(), m_loading ? kSpinnerSize : 0);
}

QRect HoverMessageWidget::spinnerRect() const {
    if (!m_loading)
        return {};
    const int x = m_topLeft.x() + kTimeColumn - kSpinnerGap - kSpinnerSize;
    const int y = m_topLeft.y() + (height() - kSpinnerSize) / 2;
    return QRect(x, y, kSpinnerSize, kSpinnerSize);
}

void HoverMessageWidget::paint(QPainter& p, bool rowHovered, bool contentHovered, bool withText,
                               ChatCardState card) const {
    if (m_loading) {
        Spinner::paintFrame(p, spinnerRect(), ThemeHelper::primaryColor(), kSpinnerStroke,
                            Spinner::sharedPhase());
    } else if (rowHovered && height() > 0) {
        p.setFont(m_resources.font(ChatRowResources::Small));
        p.setPen(ThemeHelper::secondaryTextColor());
        p.drawText(QRect(m_topLeft.x(), m_topLeft.y(), kTimeColumn - kSpinnerGap, height()),
                   Qt::AlignRight | Qt::AlignVCenter, DateFormatter::formatHHmm(m_time));
    }
    m_content.paint(p, m_resources, contentHovered, withText, card);
}

} // namespace orvo
