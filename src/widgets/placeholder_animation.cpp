#include "widgets/placeholder_animation.h"

#include "theme/theme_helper.h"

#include <QEvent>
#include <QLinearGradient>
#include <QVariantAnimation>
#include <QWidget>

namespace orvo {

namespace {

// The shimmer band's half width, as a share of the placeholder's width.
constexpr qreal kBandShare = 0.3;

PlaceholderAnimation::Shimmer withThemeColors(PlaceholderAnimation::Shimmer shimmer) {
    if (!shimmer.base)
        shimmer.base = &ThemeHelper::shimmerBaseColor;
    if (!shimmer.highlight)
        shimmer.highlight = &ThemeHelper::shimmerHighlightColor;
    return shimmer;
}

int milliseconds(std::chrono::milliseconds duration) {
    return static_cast<int>(qMax<qint64>(1, duration.count()));
}

} // namespace

PlaceholderAnimation::PlaceholderAnimation(QWidget* placeholder, std::chrono::milliseconds cycle, qreal end,
                                           std::variant<Pulse, Shimmer> mode)
    : QObject(placeholder), m_placeholder(placeholder), m_animation(new QVariantAnimation(this)),
      m_mode(std::move(mode)) {
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(end);
    m_animation->setDuration(milliseconds(cycle));
    m_animation->setLoopCount(-1);
    connect(m_animation, &QVariantAnimation::valueChanged, placeholder, qOverload<>(&QWidget::update));
    placeholder->installEventFilter(this);
    if (placeholder->isVisible())
        m_animation->start();
}

// One value per full cycle: 0..1 runs there, 1..2 runs back.
PlaceholderAnimation::PlaceholderAnimation(QWidget* placeholder, const Pulse& pulse)
    : PlaceholderAnimation(placeholder, 2 * pulse.eachWay, 2.0, pulse) {}

PlaceholderAnimation::PlaceholderAnimation(QWidget* placeholder, Shimmer shimmer)
    : PlaceholderAnimation(placeholder, shimmer.period, 1.0, withThemeColors(std::move(shimmer))) {}

qreal PlaceholderAnimation::value() const {
    const auto* pulse = std::get_if<Pulse>(&m_mode);
    if (!pulse)
        return 0.0;
    const qreal v = m_animation->currentValue().toReal();
    const qreal progress = v <= 1.0 ? v : 2.0 - v;
    return pulse->from + (pulse->to - pulse->from) * pulse->easing.valueForProgress(progress);
}

QColor PlaceholderAnimation::shimmerBase() const {
    const auto* shimmer = std::get_if<Shimmer>(&m_mode);
    return shimmer ? shimmer->base() : QColor();
}

QColor PlaceholderAnimation::shimmerHighlight() const {
    const auto* shimmer = std::get_if<Shimmer>(&m_mode);
    return shimmer ? shimmer->highlight() : QColor();
}

QBrush PlaceholderAnimation::shimmerBrush() const {
    const QColor base = shimmerBase();
    const qreal band = qMax(1, m_placeholder->width()) * kBandShare;
    const qreal centre = -band + m_animation->currentValue().toReal() * (m_placeholder->width() + 2 * band);
    QLinearGradient gradient(QPointF(centre - band, 0), QPointF(centre + band, 0));
    gradient.setColorAt(0.0, base);
    gradient.setColorAt(0.5, shimmerHighlight());
    gradient.setColorAt(1.0, base);
    return gradient;
}

bool PlaceholderAnimation::isRunning() const {
    return m_animation->state() == QAbstractAnimation::Running;
}

bool PlaceholderAnimation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_placeholder) {
        if (event->type() == QEvent::Show && !isRunning())
            m_animation->start();
        else if (event->type() == QEvent::Hide)
            m_animation->stop();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orvo
