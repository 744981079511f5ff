#include "pages/store/status_button.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/popup/soft_shadow.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVariantAnimation>

namespace orvo {

namespace {

constexpr int kPixelSize = 15;
constexpr int kPadX = 18;
constexpr int kHeight = 36;
constexpr qreal kRadius = 22;
constexpr int kShadowRoom = 3;
constexpr int kFadeMs = 100;

QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t,
                            a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

QFont labelFont(bool bold) {
    QFont f;
    f.setPixelSize(kPixelSize);
    f.setBold(bold);
    return f;
}

QVariantAnimation* fade(QWidget* owner) {
    auto* animation = new QVariantAnimation(owner);
    animation->setDuration(kFadeMs);
    animation->setStartValue(0.0);
    animation->setEndValue(0.0);
    QObject::connect(animation, &QVariantAnimation::valueChanged, owner, [owner] { owner->update(); });
    return animation;
}

qreal valueOf(const QVariantAnimation* animation) {
    return animation->currentValue().toReal();
}

} // namespace

StatusButton::StatusButton(const QString& label, QWidget* parent)
    : QAbstractButton(parent), m_selectFade(fade(this)), m_hoverFade(fade(this)) {
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    followTheme(this);
}

void StatusButton::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    fadeTo(m_selectFade, selected ? 1.0 : 0.0);
    updateGeometry();
}

QSize StatusButton::sizeHint() const {
    const int label = QFontMetrics(labelFont(true)).horizontalAdvance(text()) + 1;
    return {label + 2 * kPadX + 2 * kShadowRoom, kHeight + 2 * kShadowRoom};
}

void StatusButton::fadeTo(QVariantAnimation* animation, qreal value) {
    const qreal from = valueOf(animation);
    animation->stop();
    animation->setStartValue(from);
    animation->setEndValue(value);
    animation->start();
}

void StatusButton::enterEvent(QEnterEvent*) {
    fadeTo(m_hoverFade, 1.0);
}

void StatusButton::leaveEvent(QEvent*) {
    fadeTo(m_hoverFade, 0.0);
}

void StatusButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal selected = valueOf(m_selectFade);
    const qreal hovered = valueOf(m_hoverFade);
    const QRectF box =
        QRectF(rect()).adjusted(kShadowRoom + 0.5, kShadowRoom + 0.5, -kShadowRoom - 0.5, -kShadowRoom - 0.5);
    const qreal radius = std::min(kRadius, box.height() / 2);
    const QColor primary = ThemeHelper::primaryColor();
    // The selected pill turns slightly lighter under the pointer.
    p.setOpacity(1.0 - 0.15 * selected * hovered);
    if (selected > 0)
        paintSoftShadow(p, box, radius,
                        SoftShadow{ThemeHelper::withOpacity(primary, 0.25 * selected), 6, QPointF(0, 1), 0});
    const QColor idleBorder = mix(ThemeHelper::secondaryTextColor(), ThemeHelper::textColor(), hovered);
    p.setPen(QPen(mix(idleBorder, primary, selected), 1));
    p.setBrush(mix(ThemeHelper::cardColor(), primary, selected));
    p.drawRoundedRect(box, radius, radius);
    p.setFont(labelFont(selected >= 0.5));
    p.setPen(mix(ThemeHelper::secondaryTextColor(), ThemeHelper::textColor(), selected));
    p.drawText(box, Qt::AlignCenter, text());
}

} // namespace orvo
