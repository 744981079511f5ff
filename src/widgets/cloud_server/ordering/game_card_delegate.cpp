#include "widgets/cloud_server/ordering/game_card_delegate.h"

#include "theme/theme_helper.h"
#include "utils/image_loader.h"
#include "utils/image_source.h"
#include "widgets/cloud_server/cloud_server_icons.h"
#include "widgets/cloud_server/ordering/game_list_model.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace orvo {

namespace {

constexpr qreal kInset = 8;
constexpr qreal kRadius = 4;
constexpr qreal kCoverRatio = 190.0 / 134.0;
constexpr qreal kZoom = 1.05;

} // namespace

GameCardDelegate::GameCardDelegate(QAbstractItemView* view, const GameListModel* games)
    : QStyledItemDelegate(view), m_view(view), m_games(games), m_zoom(new QVariantAnimation(this)),
      m_broken(cloudServerIcon(QStringLiteral("broken_image"))) {
    m_zoom->setDuration(200);
    m_zoom->setStartValue(1.0);
    m_zoom->setEndValue(kZoom);
    connect(m_zoom, &QVariantAnimation::valueChanged, this, [this] {
        if (m_hovered.isValid())
            m_view->viewport()->update(m_view->visualRect(m_hovered));
    });
    const auto repaint = [this] { m_view->viewport()->update(); };
    connect(&ImageLoader::instance(), &ImageLoader::loaded, this, repaint);
    connect(&ImageLoader::instance(), &ImageLoader::failed, this, repaint);
}

void GameCardDelegate::setHovered(const QModelIndex& index) {
    if (index == m_hovered)
        return;
    if (m_hovered.isValid())
        m_view->viewport()->update(m_view->visualRect(m_hovered));
    m_hovered = index;
    m_zoom->stop();
    if (index.isValid())
        m_zoom->start();
}

qreal GameCardDelegate::hoverScale() const {
    return m_zoom->state() == QAbstractAnimation::Running ? m_zoom->currentValue().toReal() : kZoom;
}

QSize GameCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return m_card;
}

QRectF GameCardDelegate::coverRect(const QRectF& card) {
    const qreal width = card.width() - 2 * kInset;
    return QRectF(card.left() + kInset, card.top() + kInset, width, width * kCoverRatio);
}

void GameCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const int row = index.data(GameListModel::GameRole).toInt();
    if (row < 0 || row >= m_games->games().size())
        return;
    const Game& game = m_games->games()[row];
    QPainter& p = *painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF card = QRectF(option.rect.topLeft(), QSizeF(m_card)).adjusted(0, 0, 0, -2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 24));
    p.drawRoundedRect(card.translated(0, 2), kRadius, kRadius);
    p.setBrush(ThemeHelper::cardColor());
    p.drawRoundedRect(card, kRadius, kRadius);

    const QRectF cover = coverRect(card);
    const qreal ratio = m_view->devicePixelRatioF();
    const ImageSource source = ImageSource::web(game.image);
    const QSize pixels = (cover.size() * ratio).toSize();
    const QImage image =
        ImageLoader::instance().cachedOrLoad(source, pixels, Qt::KeepAspectRatioByExpanding);
    QPainterPath clip;
    clip.addRoundedRect(cover, kRadius, kRadius);
    p.save();
    p.setClipPath(clip);
    if (!image.isNull()) {
        const qreal scale = index == m_hovered ? hoverScale() : 1.0;
        const QSizeF drawn = QSizeF(image.size()) / ratio * scale;
        const QRectF target(cover.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
        p.drawImage(target, image);
    } else if (ImageLoader::instance().hasFailed(source, pixels, Qt::KeepAspectRatioByExpanding)) {
        p.fillRect(cover, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.2));
        m_broken.paint(p, QRectF(cover.center() - QPointF(16, 16), QSizeF(32, 32)), ThemeHelper::secondaryTextColor());
    } else {
        p.fillRect(cover, ThemeHelper::withOpacity(ThemeHelper::secondaryTextColor(), 0.1));
    }
    p.restore();

    QFont font = option.font;
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(ThemeHelper::textColor());
    const QRectF text(card.left() + kInset, cover.bottom(), card.width() - 2 * kInset, card.bottom() - cover.bottom());
    p.drawText(text, Qt::AlignCenter, QFontMetricsF(font).elidedText(game.description, Qt::ElideRight, text.width()));
    p.restore();
}

} // namespace orvo
