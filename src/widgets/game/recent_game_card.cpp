#include "widgets/game/recent_game_card.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/cover_picture.h"
#include "widgets/kit_drawing/line_icon.h"
#include "widgets/motion_curves.h"
#include "widgets/popup/soft_shadow.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace orvo {

namespace {

constexpr int kSide = 8;
constexpr int kBoxHeight = 90;
constexpr qreal kRadius = 8;
constexpr qreal kGrowth = 0.05;
constexpr int kHoverMs = 150;
constexpr int kBrokenIcon = 24;
constexpr int kBandPadX = 8;
constexpr int kBandPadY = 6;
constexpr int kTitleSize = 12;

} // namespace

RecentGameCard::RecentGameCard(GameInfo game, std::function<void(const GameInfo&)> onTap, QWidget* parent)
    : QWidget(parent), m_game(std::move(game)), m_onTap(std::move(onTap)), m_picture(new CoverPicture(this)) {
    setFixedSize(kWidth, kHeight);
    setMouseTracking(true);
    m_hover.setDuration(kHoverMs);
    m_hover.setEasingCurve(easeInOutCurve());
    m_hover.setStartValue(0.0);
    m_hover.setEndValue(1.0);
    connect(&m_hover, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    m_picture->setAddress(m_game.icon);
    m_picture->setBoxSize(boxRect().size().toSize());
    followTheme(this);
}

QRectF RecentGameCard::boxRect() const {
    return QRectF(kSide, (kHeight - kBoxHeight) / 2.0, kWidth - 2 * kSide, kBoxHeight);
}

void RecentGameCard::click() {
    if (m_onTap)
        m_onTap(m_game);
}

void RecentGameCard::setHovered(bool hovered) {
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    hovered ? setCursor(Qt::PointingHandCursor) : unsetCursor();
    m_hover.stop();
    m_hover.setDirection(hovered ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    m_hover.start();
}

void RecentGameCard::mouseMoveEvent(QMouseEvent* event) {
    setHovered(boxRect().contains(event->position()));
}

void RecentGameCard::leaveEvent(QEvent*) {
    m_pressed = false;
    setHovered(false);
}

void RecentGameCard::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton && boxRect().contains(event->position());
    event->setAccepted(m_pressed);
}

void RecentGameCard::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked =
        m_pressed && event->button() == Qt::LeftButton && boxRect().contains(event->position());
    m_pressed = false;
    if (clicked)
        click();
}

void RecentGameCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = boxRect();
    const qreal t =
        m_hovered || m_hover.state() == QAbstractAnimation::Running ? m_hover.currentValue().toReal() : 0;
    const qreal scale = 1.0 + kGrowth * t;
    p.translate(box.center());
    p.scale(scale, scale);
    p.translate(-box.center());

    paintSoftShadow(
        p, box, kRadius,
        SoftShadow{QColor(0, 0, 0, qRound(255 * (0.10 + 0.10 * t))), qRound(4 + 2 * t), QPointF(0, 2)});
    QPainterPath shape;
    shape.addRoundedRect(box, kRadius, kRadius);
    p.fillPath(shape, ThemeHelper::cardColor());
    p.setClipPath(shape);
    if (!m_picture->paint(p, box) && m_picture->hasFailed()) {
        p.fillRect(box, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.1));
        LineIcons::paint(p,
                         QRectF(box.center() - QPointF(kBrokenIcon / 2.0, kBrokenIcon / 2.0),
                                QSizeF(kBrokenIcon, kBrokenIcon)),
                         LineIcon::BrokenImage, ThemeHelper::primaryColor());
    }

    QFont font;
    font.setPixelSize(kTitleSize);
    font.setWeight(QFont::Medium);
    const QFontMetricsF metrics(font);
    const qreal bandHeight = metrics.height() + 2 * kBandPadY;
    const QRectF band(box.left(), box.bottom() - bandHeight, box.width(), bandHeight);
    p.fillRect(band, QColor(0, 0, 0, 128));
    p.setFont(font);
    p.setPen(Qt::white);
    const QRectF text = band.adjusted(kBandPadX, kBandPadY, -kBandPadX, -kBandPadY);
    p.drawText(text, Qt::AlignCenter, metrics.elidedText(m_game.gameTitle, Qt::ElideRight, text.width()));
}

} // namespace orvo
