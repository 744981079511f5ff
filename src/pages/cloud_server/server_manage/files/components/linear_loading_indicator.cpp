#include "pages/cloud_server/server_manage/files/components/linear_loading_indicator.h"

#include "theme/theme_helper.h"
#include "widgets/form/theme_watch.h"

#include <QPainter>

namespace orvo {

namespace {

constexpr int kBarHeight = 2;
constexpr int kSweepMs = 1500;
constexpr qreal kRunnerShare = 0.3; // the moving part's width, of the whole

} // namespace

LinearLoadingIndicator::LinearLoadingIndicator(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kBarHeight + 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_sweep.setStartValue(0.0);
    m_sweep.setEndValue(1.0);
    m_sweep.setDuration(kSweepMs);
    m_sweep.setLoopCount(-1);
    connect(&m_sweep, &QVariantAnimation::valueChanged, this, [this] { update(); });
    followTheme(this);
    hide();
}

void LinearLoadingIndicator::setLoading(bool isLoading) {
    if (m_loading == isLoading)
        return;
    m_loading = isLoading;
    setVisible(isLoading);
    if (isLoading)
        m_sweep.start();
    else
        m_sweep.stop();
}

void LinearLoadingIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The runner enters at the left and leaves at the right, so its visible part grows and shrinks
    // at the edges.
    const qreal runner = width() * kRunnerShare;
    const qreal left = -runner + m_sweep.currentValue().toReal() * (width() + runner);
    p.fillRect(QRectF(left, 0, runner, kBarHeight), ThemeHelper::primaryColor());
    p.fillRect(QRect(0, kBarHeight, width(), 1), ThemeHelper::withOpacity(ThemeHelper::dividerColor(), 0.2));
}

} // namespace orvo
