#include "widgets/settings/loading/personal_settings_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QLinearGradient>
#include <QPainter>

namespace orvo {

namespace {

// The page's own measures, so the placeholder sits where the loaded page will.
constexpr int kMargin = 24;
constexpr int kColumnGap = 24;
constexpr int kTitleWidth = 120;
constexpr int kTitleHeight = 32;
constexpr int kTitleGap = 24;
constexpr int kFieldHeight = 48;
constexpr int kFieldGap = 24;
constexpr int kHeadingWidth = 60;
constexpr int kHeadingHeight = 24;
constexpr int kHeadingGap = 12;
constexpr int kCardMaxWidth = 350;
constexpr int kCardHeight = 220;
constexpr qreal kRadius = 6;
constexpr int kFormParts = 7;
constexpr int kPreviewParts = 3;

} // namespace

PersonalSettingsSkeleton::PersonalSettingsSkeleton(QWidget* parent) : QWidget(parent) {
    m_shimmer.setStartValue(0.0);
    m_shimmer.setEndValue(1.0);
    m_shimmer.setDuration(1500);
    m_shimmer.setLoopCount(-1);
    connect(&m_shimmer, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    followTheme(this);
}

void PersonalSettingsSkeleton::setShimmerPeriod(std::chrono::milliseconds period) {
    m_shimmer.setDuration(static_cast<int>(qMax<qint64>(1, period.count())));
}

QSize PersonalSettingsSkeleton::sizeHint() const {
    return QSize(800,
                 kMargin + kTitleHeight + kTitleGap + kFieldCount * (kFieldHeight + kFieldGap) + kMargin);
}

QRect PersonalSettingsSkeleton::formColumn() const {
    const int inner = qMax(0, width() - 2 * kMargin - kColumnGap);
    return QRect(kMargin, kMargin, inner * kFormParts / (kFormParts + kPreviewParts),
                 qMax(0, height() - 2 * kMargin));
}

QRect PersonalSettingsSkeleton::previewColumn() const {
    const QRect form = formColumn();
    const int left = form.right() + 1 + kColumnGap;
    return QRect(left, kMargin, qMax(0, width() - kMargin - left), form.height());
}

QRect PersonalSettingsSkeleton::skeletonTitle(const QRect& column) const {
    return QRect(column.left(), column.top(), qMin(kTitleWidth, column.width()), kTitleHeight);
}

QRect PersonalSettingsSkeleton::skeletonField(const QRect& column, int index) const {
    const int top = column.top() + kTitleHeight + kTitleGap + index * (kFieldHeight + kFieldGap);
    return QRect(column.left(), top, column.width(), kFieldHeight);
}

QRect PersonalSettingsSkeleton::skeletonPreviewTitle(const QRect& column) const {
    return QRect(column.left(), column.top(), qMin(kHeadingWidth, column.width()), kHeadingHeight);
}

QRect PersonalSettingsSkeleton::skeletonProfileCard(const QRect& column) const {
    return QRect(column.left(), column.top() + kHeadingHeight + kHeadingGap,
                 qMin(kCardMaxWidth, column.width()), kCardHeight);
}

QList<QRect> PersonalSettingsSkeleton::blocks() const {
    const QRect form = formColumn();
    const QRect preview = previewColumn();
    QList<QRect> out{skeletonTitle(form)};
    for (int i = 0; i < kFieldCount; ++i)
        out.append(skeletonField(form, i));
    out.append(skeletonPreviewTitle(preview));
    out.append(skeletonProfileCard(preview));
    return out;
}

void PersonalSettingsSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QColor base = ThemeHelper::cardColor();
    const QColor highlight = ThemeHelper::backgroundColor();
    // A light band sweeps across the whole widget; every block shows its part of it.
    const qreal band = qMax(1, width()) * 0.3;
    const qreal centre = -band + m_shimmer.currentValue().toReal() * (width() + 2 * band);
    QLinearGradient shimmer(QPointF(centre - band, 0), QPointF(centre + band, 0));
    shimmer.setColorAt(0.0, base);
    shimmer.setColorAt(0.5, highlight);
    shimmer.setColorAt(1.0, base);
    p.setBrush(shimmer);
    for (const QRect& block : blocks())
        p.drawRoundedRect(QRectF(block), kRadius, kRadius);
}

void PersonalSettingsSkeleton::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    m_shimmer.start();
}

void PersonalSettingsSkeleton::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    m_shimmer.stop();
}

} // namespace orvo
