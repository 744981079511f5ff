#include "widgets/chat/chat_begin_painter.h"

#include "models/chat/chat_begin.h"
#include "theme/theme_helper.h"
#include "widgets/chat/chat_row_resources.h"
#include "widgets/user/account_icons.h"
#include "widgets/user/remote_picture.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kPadding = 16;
constexpr int kIconSize = 64;
constexpr int kIconGap = 8;
constexpr int kHeadsetSize = 32;
constexpr int kTitleGap = 4;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere;

bool hasIcon(const ChatBegin& begin) {
    return begin.icon && !begin.icon->isEmpty();
}

} // namespace

ChatBeginPainter::ChatBeginPainter(ChatRowResources& resources, QObject* parent)
    : QObject(parent), m_resources(resources), m_picture(new RemotePicture(this)) {
    connect(m_picture, &RemotePicture::changed, this, &ChatBeginPainter::pictureChanged);
}

int ChatBeginPainter::textHeight(const QString& text, int role, int width) const {
    if (text.isEmpty())
        return 0;
    const QFontMetrics metrics(m_resources.font(ChatRowResources::FontRole(role)));
    return metrics.boundingRect(QRect(0, 0, qMax(1, width), 1 << 20), kTextFlags, text).height();
}

int ChatBeginPainter::estimateHeight() const {
    return kPadding + kIconSize + kIconGap + m_resources.lineHeight(ChatRowResources::Title) + kTitleGap +
           m_resources.lineHeight(ChatRowResources::Subtitle) + kPadding;
}

int ChatBeginPainter::height(const ChatBegin& begin, int width) const {
    return kPadding + (hasIcon(begin) ? kIconSize + kIconGap : 0) +
           textHeight(begin.title, ChatRowResources::Title, width) + kTitleGap +
           textHeight(begin.subtitle, ChatRowResources::Subtitle, width) + kPadding;
}

void ChatBeginPainter::paint(QPainter& p, const ChatBegin& begin, const QSize& size) {
    int y = kPadding;
    if (hasIcon(begin)) {
        const QRectF circle(0, y, kIconSize, kIconSize);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(ThemeHelper::cardColor());
        p.drawEllipse(circle);
        const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        m_picture->load(*begin.icon, QSize(kIconSize, kIconSize) * dpr);
        if (m_picture->isReady()) {
            QPainterPath clip;
            clip.addEllipse(circle);
            p.setClipPath(clip, Qt::IntersectClip);
            RemotePicture::paintCover(p, m_picture->image(), circle);
        } else if (m_picture->hasFailed()) {
            const QRectF icon(circle.center().x() - kHeadsetSize / 2.0,
                              circle.center().y() - kHeadsetSize / 2.0, kHeadsetSize, kHeadsetSize);
            AccountIcons::paint(p, icon, AccountIcon::Headset, ThemeHelper::secondaryTextColor());
        }
        p.restore();
        y += kIconSize + kIconGap;
    }
    const int title = textHeight(begin.title, ChatRowResources::Title, size.width());
    p.setFont(m_resources.font(ChatRowResources::Title));
    p.setPen(ThemeHelper::textColor());
    p.drawText(QRect(0, y, size.width(), title), kTextFlags, begin.title);
    y += title + kTitleGap;
    p.setFont(m_resources.font(ChatRowResources::Subtitle));
    p.setPen(ThemeHelper::secondaryTextColor());
    p.drawText(QRect(0, y, size.width(), size.height() - y), kTextFlags, begin.subtitle);
}

} // namespace orvo
