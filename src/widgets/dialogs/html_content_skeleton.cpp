#include "widgets/dialogs/html_content_skeleton.h"

#include "theme/theme_helper.h"
#include "widgets/placeholder_animation.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr int kHeadingWidth = 200;
constexpr int kHeadingHeight = 24;
constexpr int kHeadingGap = 30;
constexpr int kParagraphs = 8;
constexpr int kBarHeight = 16;
constexpr int kBarGap = 12;
constexpr int kParagraphGap = 24;
constexpr qreal kRadius = 4;
constexpr qreal kLow = 0.3;
constexpr qreal kHigh = 0.9;
constexpr std::chrono::milliseconds kEachWay{1000};

constexpr int paragraphHeight() {
    return 3 * kBarHeight + 2 * kBarGap + kParagraphGap;
}

} // namespace

HtmlContentSkeleton::HtmlContentSkeleton(QWidget* parent)
    : QWidget(parent),
      m_pulse(new PlaceholderAnimation(
          this, PlaceholderAnimation::Pulse{kLow, kHigh, kEachWay, QEasingCurve::InOutQuad})) {}

QSize HtmlContentSkeleton::sizeHint() const {
    return QSize(kHeadingWidth, kHeadingHeight + kHeadingGap + kParagraphs * paragraphHeight());
}

bool HtmlContentSkeleton::isPulsing() const {
    return m_pulse->isRunning();
}

qreal HtmlContentSkeleton::opacity() const {
    return m_pulse->value();
}

void HtmlContentSkeleton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ThemeHelper::withOpacity(ThemeHelper::dividerColor(), opacity()));
    const int available = width();
    auto bar = [&p](qreal x, qreal y, qreal w, qreal h) {
        p.drawRoundedRect(QRectF(x, y, w, h), kRadius, kRadius);
    };

    bar(0, 0, qMin(kHeadingWidth, available), kHeadingHeight);
    // The short last line: 70 % of the window's width, but never wider than the room here.
    const qreal shortWidth = qMin<qreal>(available, window()->width() * 0.7);
    qreal y = kHeadingHeight + kHeadingGap;
    for (int i = 0; i < kParagraphs; ++i) {
        bar(0, y, available, kBarHeight);
        y += kBarHeight + kBarGap;
        bar(0, y, available, kBarHeight);
        y += kBarHeight + kBarGap;
        bar(0, y, i % 2 == 0 ? available : shortWidth, kBarHeight);
        y += kBarHeight + kParagraphGap;
    }
}

} // namespace orvo
