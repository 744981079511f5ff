#pragma once

#include <QBrush>
#include <QColor>
#include <QEasingCurve>
#include <QObject>
#include <chrono>
#include <functional>
#include <variant>

class QVariantAnimation;
class QWidget;

namespace orvo {

// The one animation of a loading placeholder: a single QVariantAnimation, whatever the number of
// shapes, that runs while the placeholder is shown, stops while it is hidden and goes with it
// (it is the placeholder's child). Each tick repaints the placeholder alone. Two modes:
//  - pulse: value() runs from `from` to `to` in `eachWay` and back again, through `easing`; the
//    placeholder maps it to its colours or opacities;
//  - shimmer: shimmerBrush() is one gradient for all shapes of the placeholder, a highlight band
//    sweeping across it from left to right once per `period`.
class PlaceholderAnimation : public QObject {
    Q_OBJECT
public:
    struct Pulse {
        qreal from = 0.0;
        qreal to = 1.0;
        std::chrono::milliseconds eachWay{1000};
        QEasingCurve easing{QEasingCurve::Linear};
    };
    struct Shimmer {
        std::chrono::milliseconds period{1500};
        std::function<QColor()> base;      // read at every frame; empty: ThemeHelper::shimmerBaseColor
        std::function<QColor()> highlight; // empty: ThemeHelper::shimmerHighlightColor
    };

    PlaceholderAnimation(QWidget* placeholder, const Pulse& pulse);
    PlaceholderAnimation(QWidget* placeholder, Shimmer shimmer);

    // Pulse: the value between the bounds now.
    qreal value() const;
    // Shimmer: the band's gradient in the placeholder's coordinates.
    QBrush shimmerBrush() const;
    QColor shimmerBase() const;
    QColor shimmerHighlight() const;

    bool isRunning() const;
    // The animation itself, for tests and the gallery that step it by hand.
    QVariantAnimation& animation() const { return *m_animation; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PlaceholderAnimation(QWidget* placeholder, std::chrono::milliseconds cycle, qreal end,
                         std::variant<Pulse, Shimmer> mode);

    QWidget* m_placeholder;
    QVariantAnimation* m_animation;
    std::variant<Pulse, Shimmer> m_mode;
};

} // namespace orvo
