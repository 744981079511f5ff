#include "widgets/game/game_carousel.h"

#include "foundation/scaled_font.h"
#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/game/carousel_autoplay.h"
#include "widgets/game/carousel_rules.h"
#include "widgets/game/cover_picture.h"
#include "widgets/game/texts.h"
#include "widgets/kit_drawing/line_icon.h"
#include "widgets/motion_curves.h"
#include "widgets/text_lines.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace orvo {

namespace {

constexpr qreal kRadius = 8;
constexpr int kInset = 20;
constexpr int kTitleSize = 24;
constexpr int kSummarySize = 16;
constexpr int kTitleGap = 8;
constexpr int kButtonGap = 16;
constexpr int kButtonHeight = 36;
constexpr int kButtonPadding = 16;
constexpr int kButtonTextSize = 14;
constexpr qreal kButtonRadius = 4;
constexpr int kBrokenIcon = 48;

// White text with a soft dark shadow (black at 54 %, one pixel right and down, slightly blurred).
void shadowedText(QPainter& p, const QRectF& box, int flags, const QString& text) {
    const QColor shadow(0, 0, 0, 138);
    QColor faint = shadow;
    faint.setAlpha(shadow.alpha() / 4);
    p.setPen(faint);
    for (const QPointF& d : {QPointF(0, 1), QPointF(1, 0), QPointF(2, 1), QPointF(1, 2)})
        p.drawText(box.translated(d), flags, text);
    p.setPen(QColor(0, 0, 0, shadow.alpha() / 2));
    p.drawText(box.translated(1, 1), flags, text);
    p.setPen(Qt::white);
    p.drawText(box, flags, text);
}

} // namespace

GameCarousel::GameCarousel(QList<CarouselGameItem> slides, OpenRooms openRooms, QWidget* parent)
    : QWidget(parent), m_slides(std::move(slides)), m_openRooms(std::move(openRooms)),
      m_autoplay(new CarouselAutoplay(
          kPeriod, [this] { return isVisible() && !window()->isMinimized(); }, this)) {
    setMouseTracking(true);
    for (const CarouselGameItem& slide : std::as_const(m_slides)) {
        auto* picture = new CoverPicture(this);
        picture->setAddress(slide.background);
        m_pictures.append(picture);
    }
    m_slide.setEasingCurve(fastOutSlowInCurve());
    connect(&m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_position = value.toReal();
        update();
    });
    connect(&m_slide, &QVariantAnimation::finished, this, &GameCarousel::settled);
    connect(m_autoplay, &CarouselAutoplay::advance, this, &GameCarousel::next);
    if (!m_slides.isEmpty())
        m_autoplay->start();
    followTheme(this);
}

GameCarousel::~GameCarousel() = default;

int GameCarousel::currentIndex() const {
    return carousel::wrapIndex(std::llround(m_position), int(m_slides.size()));
}

void GameCarousel::next() {
    if (m_slides.isEmpty() || m_dragging)
        return;
    const qint64 from = m_slide.state() == QAbstractAnimation::Running ? m_target : std::llround(m_position);
    animateTo(from + 1, kSlideMs);
}

void GameCarousel::animateTo(qint64 target, int durationMs) {
    m_slide.stop();
    m_target = target;
    m_slide.setDuration(durationMs);
    m_slide.setStartValue(m_position);
    m_slide.setEndValue(qreal(target));
    m_slide.start();
}

void GameCarousel::settled() {
    // Back to a small whole number, so positions never grow without end.
    m_position = carousel::wrapIndex(m_target, int(m_slides.size()));
    m_target = qint64(m_position);
    update();
}

QRectF GameCarousel::buttonRectIn(const QRectF& box) const {
    const QFontMetricsF metrics(pixelFont(kButtonTextSize, QFont::Bold));
    const qreal w = metrics.horizontalAdvance(game_texts::kRoomsButton) + 2 * kButtonPadding;
    return QRectF(box.left() + kInset, box.bottom() - kInset - kButtonHeight, w, kButtonHeight);
}

QRectF GameCarousel::roomsButtonRect() const {
    if (m_slides.isEmpty())
        return {};
    return buttonRectIn(QRectF(rect()));
}

void GameCarousel::clickRoomsButton() {
    if (m_slides.isEmpty() || !m_openRooms)
        return;
    const CarouselGameItem& slide = m_slides[currentIndex()];
    m_openRooms(slide.id, slide.title, slide.gameClassId);
}

void GameCarousel::resizeEvent(QResizeEvent*) {
    for (CoverPicture* picture : std::as_const(m_pictures))
        picture->setBoxSize(size());
}

void GameCarousel::setButtonHovered(bool hovered) {
    if (hovered == m_buttonHovered)
        return;
    m_buttonHovered = hovered;
    hovered ? setCursor(Qt::PointingHandCursor) : unsetCursor();
    update();
}

void GameCarousel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_slides.isEmpty())
        return;
    m_autoplay->press();
    m_slide.stop();
    if (!qFuzzyCompare(m_position, std::round(m_position)))
        m_target = std::llround(m_position);
    m_pressed = true;
    m_dragging = false;
    m_pressX = event->position().x();
    m_pressPosition = m_position;
    m_pressOnButton =
        qFuzzyCompare(m_position, std::round(m_position)) && roomsButtonRect().contains(event->position());
}

void GameCarousel::mouseMoveEvent(QMouseEvent* event) {
    if (!m_pressed) {
        setButtonHovered(!m_slides.isEmpty() && roomsButtonRect().contains(event->position()));
        return;
    }
    const qreal dx = event->position().x() - m_pressX;
    if (!m_dragging && std::abs(dx) >= QApplication::startDragDistance()) {
        m_dragging = true;
        setButtonHovered(false);
    }
    if (m_dragging && width() > 0) {
        m_position = m_pressPosition - dx / width();
        update();
    }
}

void GameCarousel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_pressed)
        endPress(true, event->position());
}

void GameCarousel::hideEvent(QHideEvent*) {
    // A press cut short (the page went away under the pointer) counts as cancelled.
    if (m_pressed)
        endPress(false, {});
}

void GameCarousel::endPress(bool allowClick, const QPointF& at) {
    const bool dragged = m_dragging;
    const bool onButton = m_pressOnButton && !dragged && allowClick && roomsButtonRect().contains(at);
    m_pressed = false;
    m_dragging = false;
    m_pressOnButton = false;
    if (dragged)
        animateTo(carousel::settleTarget(m_pressPosition, m_position), kSettleMs);
    else if (!qFuzzyCompare(m_position, std::round(m_position)))
        animateTo(std::llround(m_position), kSettleMs);
    m_autoplay->release();
    if (onButton)
        clickRoomsButton();
}

void GameCarousel::leaveEvent(QEvent*) {
    setButtonHovered(false);
}

void GameCarousel::paintEvent(QPaintEvent*) {
    if (m_slides.isEmpty() || width() <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    p.setClipPath(frame);
    const qint64 first = qint64(std::floor(m_position));
    for (qint64 k = first; k <= first + 1; ++k) {
        const qreal distance = qreal(k) - m_position;
        if (std::abs(distance) >= 1.0)
            continue;
        QRectF box(distance * width(), 0, width(), height());
        const qreal scale = carousel::slideScale(distance);
        p.save();
        p.translate(box.center());
        p.scale(scale, scale);
        p.translate(-box.center());
        paintSlide(p, carousel::wrapIndex(k, int(m_slides.size())), box);
        p.restore();
    }
}

void GameCarousel::paintSlide(QPainter& p, int index, const QRectF& box) {
    const CarouselGameItem& slide = m_slides[index];
    const CoverPicture* picture = m_pictures[index];
    p.fillRect(box, ThemeHelper::withOpacity(ThemeHelper::primaryColor(), 0.2));
    if (!picture->paint(p, box) && picture->hasFailed()) {
        const QRectF icon(box.center() - QPointF(kBrokenIcon / 2.0, kBrokenIcon / 2.0),
                          QSizeF(kBrokenIcon, kBrokenIcon));
        LineIcons::paint(p, icon, LineIcon::BrokenImage, Qt::white);
    }

    const QRectF button = buttonRectIn(box);
    const qreal textWidth = qMax<qreal>(0, box.width() - 2 * kInset);
    const QFont summaryFont = pixelFont(kSummarySize);
    const QFont titleFont = pixelFont(kTitleSize, QFont::Bold);
    const QFontMetricsF summaryMetrics(summaryFont), titleMetrics(titleFont);
    const QStringList summary = wrappedLines(slide.summary, summaryFont, int(textWidth), 2);
    qreal bottom = button.top() - kButtonGap;
    p.setFont(summaryFont);
    for (qsizetype i = summary.size() - 1; i >= 0 && !slide.summary.isEmpty(); --i) {
        const QRectF line(box.left() + kInset, bottom - summaryMetrics.lineSpacing(), textWidth,
                          summaryMetrics.lineSpacing());
        shadowedText(p, line, Qt::AlignLeft | Qt::AlignVCenter, summary[i]);
        bottom = line.top();
    }
    p.setFont(titleFont);
    const QRectF title(box.left() + kInset, bottom - kTitleGap - titleMetrics.height(), textWidth,
                       titleMetrics.height());
    shadowedText(p, title, Qt::AlignLeft | Qt::AlignVCenter,
                 titleMetrics.elidedText(slide.title, Qt::ElideRight, textWidth));

    QPainterPath pill;
    pill.addRoundedRect(button, kButtonRadius, kButtonRadius);
    p.fillPath(pill, ThemeHelper::primaryColor());
    if (m_buttonHovered && index == currentIndex())
        p.fillPath(pill, QColor(255, 255, 255, 36));
    p.setFont(pixelFont(kButtonTextSize, QFont::Bold));
    p.setPen(Qt::white);
    p.drawText(button, Qt::AlignCenter, game_texts::kRoomsButton);
}

} // namespace orvo
