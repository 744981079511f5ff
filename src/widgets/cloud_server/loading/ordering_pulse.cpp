#include "widgets/cloud_server/loading/ordering_pulse.h"

#include "theme/theme_helper.h"
#include "widgets/motion_curves.h"
#include "widgets/placeholder_animation.h"

namespace orvo {

PlaceholderAnimation* makeOrderingPulse(QWidget* placeholder) {
    return new PlaceholderAnimation(
        placeholder,
        PlaceholderAnimation::Pulse{0.6, 0.8, std::chrono::milliseconds(2500), easeInOutCurve()});
}

QColor pulsed(const QColor& color, qreal opacity) {
    return ThemeHelper::withOpacity(color, opacity);
}

} // namespace orvo
