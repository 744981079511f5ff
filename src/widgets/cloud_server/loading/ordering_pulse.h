#pragma once

#include <QColor>

class QWidget;

namespace orvo {

class PlaceholderAnimation;

// The one pulse every ordering placeholder breathes with: 0.6 to 0.8 in 2.5 s, eased in and out,
// and back, for as long as the placeholder is shown. The placeholder owns it.
PlaceholderAnimation* makeOrderingPulse(QWidget* placeholder);

// `color` at the opacity `opacity` (its own alpha replaced).
QColor pulsed(const QColor& color, qreal opacity);

} // namespace orvo
