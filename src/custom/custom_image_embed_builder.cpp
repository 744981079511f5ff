#include "custom/custom_image_embed_builder.h"

#include "custom/image_embed_colors.h"
#include "custom/texts.h"
#include "foundation/delta/delta_embed.h"
#include "foundation/delta/delta_embed_handler.h"
#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "widgets/kit_drawing/line_icon.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextDocument>

namespace orvo {

namespace {

constexpr qreal kCorner = 4;
constexpr qreal kIcon = 36;
constexpr qreal kIconGap = 8;
constexpr int kTextPixels = 12;

qreal screenRatio() {
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

void paintFailureBox(QPainter& p, const QRectF& rect) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(image_embed_colors::kFailureBox));
    p.drawRoundedRect(rect, kCorner, kCorner);
    QFont font = QGuiApplication::font();
    font.setPixelSize(kTextPixels);
    const qreal textHeight = QFontMetricsF(font).height();
    const qreal top = rect.center().y() - (kIcon + kIconGap + textHeight) / 2;
    LineIcons::paint(p, QRectF(rect.center().x() - kIcon / 2, top, kIcon, kIcon), LineIcon::BrokenImage,
                     QColor::fromRgba(image_embed_colors::kFailureIcon));
    p.setFont(font);
    p.setPen(QColor::fromRgba(image_embed_colors::kFailureText));
    p.drawText(QRectF(rect.left(), top + kIcon + kIconGap, rect.width(), textHeight), Qt::AlignCenter,
               custom_texts::kImageLoadFailed);
}

} // namespace

CustomImageEmbedBuilder::CustomImageEmbedBuilder(QObject* parent) : QObject(parent) {
    ImageLoader& loader = ImageLoader::instance();
    connect(&loader, &ImageLoader::loaded, this, &CustomImageEmbedBuilder::arrived);
    connect(&loader, &ImageLoader::failed, this, &CustomImageEmbedBuilder::arrived);
}

CustomImageEmbedBuilder::~CustomImageEmbedBuilder() = default;

ImageSource CustomImageEmbedBuilder::sourceOf(const QString& address) {
    return ImageSource::fromAddress(address);
}

void CustomImageEmbedBuilder::setClickAction(std::function<void(const QString&)> action) {
    m_click = std::move(action);
}

void CustomImageEmbedBuilder::click(const QString& address) const {
    if (m_click)
        m_click(address);
}

QSize CustomImageEmbedBuilder::deviceBound() const {
    return QSize(kMaxWidth, kMaxHeight) * screenRatio();
}

CustomImageEmbedBuilder::State CustomImageEmbedBuilder::state(const QString& address) const {
    const ImageSource source = sourceOf(address);
    const ImageLoader& loader = ImageLoader::instance();
    if (loader.hasFailed(source, deviceBound(), kShrinkToFit))
        return State::Failed;
    return loader.cached(source, deviceBound(), kShrinkToFit).isNull() ? State::Loading : State::Ready;
}

QSizeF CustomImageEmbedBuilder::size(const DeltaEmbed& embed, QTextDocument& document, int) {
    const QString address = embed.text();
    const ImageSource source = sourceOf(address);
    ImageLoader& loader = ImageLoader::instance();
    const QImage image = loader.cachedOrLoad(source, deviceBound(), kShrinkToFit);
    if (!image.isNull()) {
        const QSizeF shown = QSizeF(image.size()) / screenRatio();
        m_sizes.insert(address, new QSize(shown.toSize()));
        return shown;
    }
    if (loader.hasFailed(source, deviceBound(), kShrinkToFit))
        return kFailureSize;
    QList<QPointer<QTextDocument>>& waiting = m_waiting[source.text()];
    if (!waiting.contains(&document))
        waiting.append(&document);
    if (const QSize* known = m_sizes.object(address))
        return *known;
    return kFailureSize;
}

void CustomImageEmbedBuilder::paint(QPainter& painter, const QRectF& rect, const DeltaEmbed& embed,
                                    QTextDocument&, int) {
    const ImageSource source = sourceOf(embed.text());
    ImageLoader& loader = ImageLoader::instance();
    // A picture that left the cache since the layout is asked for again.
    const QImage image = loader.cachedOrLoad(source, deviceBound(), kShrinkToFit);
    if (!image.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect, image);
        return;
    }
    if (loader.hasFailed(source, deviceBound(), kShrinkToFit)) {
        paintFailureBox(painter, QRectF(rect.topLeft(), QSizeF(kFailureSize)));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeHelper::hoverColor());
    painter.drawRoundedRect(rect, kCorner, kCorner);
}

void CustomImageEmbedBuilder::arrived(const QString& sourceText) {
    const auto it = m_waiting.find(sourceText);
    if (it == m_waiting.end())
        return;
    const QList<QPointer<QTextDocument>> documents = std::move(*it);
    m_waiting.erase(it);
    for (const QPointer<QTextDocument>& document : documents)
        if (document)
            DeltaEmbedHandler::refresh(*document, DeltaEmbed::Image);
    emit picturesChanged();
}

} // namespace orvo
