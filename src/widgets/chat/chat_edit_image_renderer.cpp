#include "widgets/chat/chat_edit_image_renderer.h"

#include "foundation/async.h"
#include "foundation/delta/delta_embed.h"
#include "foundation/delta/delta_embed_handler.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "utils/image_source.h"
#include "widgets/kit_drawing/line_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTextDocument>

namespace orvo {

namespace {

constexpr qreal kRadius = 4;
constexpr int kIconSize = 24;
// Loaded at twice the shown size, sharp on high-density screens.
const QSize kLoadSize = ChatEditImageRenderer::kMaxSize * 2;

QCoro::Task<> loadAndRefresh(ImageSource source, QPointer<QTextDocument> document,
                             std::shared_ptr<QSet<QString>> failed) {
    try {
        QCoro::Task<QImage> load = ImageLoader::instance().load(source, kLoadSize);
        co_await std::move(load);
    } catch (const ImageLoadError&) {
        // The broken-picture box shows it; the picture is not asked for again.
        failed->insert(source.key());
    }
    if (document)
        DeltaEmbedHandler::refresh(*document, DeltaEmbed::Image);
}

} // namespace

ImageSource ChatEditImageRenderer::sourceOf(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        trimmed.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return ImageSource::web(trimmed);
    return ImageSource::localFile(address);
}

QImage ChatEditImageRenderer::picture(const DeltaEmbed& embed, QTextDocument& document) {
    const ImageSource source = sourceOf(embed.text());
    if (!source.isValid())
        return {};
    ImageLoader& loader = ImageLoader::instance();
    const QImage image = loader.cached(source, kLoadSize);
    if (image.isNull() && !loader.isLoading(source, kLoadSize) && !m_failed->contains(source.key()))
        fireAndForget(loadAndRefresh(source, &document, m_failed), QStringLiteral("chat editor image"));
    return image;
}

QSizeF ChatEditImageRenderer::size(const DeltaEmbed& embed, QTextDocument& document, int) {
    const QImage image = picture(embed, document);
    if (image.isNull())
        return QSizeF(kMaxSize);
    return QSizeF(image.size()) / 2;
}

void ChatEditImageRenderer::paint(QPainter& painter, const QRectF& rect, const DeltaEmbed& embed,
                                  QTextDocument& document, int) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage image = picture(embed, document);
    if (!image.isNull()) {
        QPainterPath clip;
        clip.addRoundedRect(rect, kRadius, kRadius);
        painter.setClipPath(clip);
        painter.drawImage(rect, image);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeHelper::dividerColor());
    painter.drawRoundedRect(rect, kRadius, kRadius);
    const ImageSource source = sourceOf(embed.text());
    if (!source.isValid() || !ImageLoader::instance().isLoading(source, kLoadSize)) {
        const QRectF icon(rect.center().x() - kIconSize / 2.0, rect.center().y() - kIconSize / 2.0, kIconSize,
                          kIconSize);
        LineIcons::paint(painter, icon, LineIcon::BrokenImage, ThemeHelper::secondaryTextColor());
    }
}

} // namespace orvo
