#include "widgets/settings/loading/personal_settings_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"
#include "widgets/placeholder_animation.h"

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

// A light band of the background colour sweeps across the whole widget over the card colour;
// every block shows its part of it.
PersonalSettingsSkeleton::PersonalSettingsSkeleton(QWidget* parent)
    : QWidget(parent),
      m_shimmer(new PlaceholderAnimation(
          this, PlaceholderAnimation::Shimmer{std::chrono::milliseconds(1500), &ThemeHelper::cardColor,
                                              &ThemeHelper::backgroundColor})) {
    followTheme(this);
}

bool PersonalSettingsSkeleton::isShimmering() const {
    return m_shimmer->isRunning();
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
    p.setBrush(m_shimmer->shimmerBrush());
    for (const QRect& block : blocks())
        p.drawRoundedRect(QRectF(block), kRadius, kRadius);
}

} // namespace orvo
