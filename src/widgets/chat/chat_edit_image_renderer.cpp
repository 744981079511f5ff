#include "widgets/chat/chat_edit_image_renderer.h"

#include "foundation/delta/delta_embed.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "utils/image_source.h"
#include "widgets/kit_drawing/line_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr qreal kRadius = 4;
constexpr int kIconSize = 24;
// Loaded up to twice the shown size, sharp on high-density screens.
const QSize kLoadSize = ChatEditImageRenderer::kMaxSize * 2;

} // namespace

QImage ChatEditImageRenderer::picture(const DeltaEmbed& embed) {
    return ImageLoader::instance().cachedOrLoad(ImageSource::fromAddress(embed.text()), kLoadSize,
                                                kShrinkToFit);
}

QSizeF ChatEditImageRenderer::size(const DeltaEmbed& embed, QTextDocument&, int) {
    const QImage image = picture(embed);
    if (image.isNull())
        return QSizeF(kMaxSize);
    const QSizeF natural(image.size());
    if (natural.width() <= kMaxSize.width() && natural.height() <= kMaxSize.height())
        return natural;
    return natural.scaled(QSizeF(kMaxSize), Qt::KeepAspectRatio);
}

void ChatEditImageRenderer::paint(QPainter& painter, const QRectF& rect, const DeltaEmbed& embed,
                                  QTextDocument&, int) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage image = picture(embed);
    QPainterPath clip;
    clip.addRoundedRect(rect, kRadius, kRadius);
    if (!image.isNull()) {
        painter.setClipPath(clip);
        painter.drawImage(rect, image);
        return;
    }
    painter.fillPath(clip, ThemeHelper::dividerColor());
    const ImageSource source = ImageSource::fromAddress(embed.text());
    if (ImageLoader::instance().hasFailed(source, kLoadSize, kShrinkToFit)) {
        const QRectF icon(rect.center().x() - kIconSize / 2.0, rect.center().y() - kIconSize / 2.0, kIconSize,
                          kIconSize);
        LineIcons::paint(painter, icon, LineIcon::BrokenImage, ThemeHelper::secondaryTextColor());
    }
}

} // namespace orvo
