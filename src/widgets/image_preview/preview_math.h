#pragma once

#include <QPointF>
#include <QSizeF>
#include <QTransform>
#include <optional>

namespace orvo {

// What the image viewer shows: zoom, rotation in radians (positive is clockwise, not wrapped)
// and the offset of the image's centre from the window's centre in logical pixels.
struct PreviewView {
    double scale = 1.0;
    double rotation = 0.0;
    QPointF offset;

    bool operator==(const PreviewView&) const = default;
};

// The transform arithmetic of the image viewer, free of widgets.
class PreviewMath {
public:
    static constexpr double kMinScale = 0.1;
    static constexpr double kMaxScale = 10.0;
    static constexpr double kWheelFactor = 0.002; // per logical pixel of wheel movement
    static constexpr double kZoomStep = 0.8;      // the zoom buttons
    static constexpr double kBoundShare = 0.2;    // how far a large image may move, per axis
    static constexpr double kMovableShare =
        0.3; // an image smaller than this share of the window stays centred

    static double clampScale(double scale);
    // Quarter turns of a rotation, rounded to the nearest integer.
    static int quarterTurns(double rotation);

    // One wheel event; `dy` > 0 scrolls down and zooms out.
    static double wheelScale(double scale, double dy);
    static double zoomInTarget(double scale);
    static double zoomOutTarget(double scale);
    static double rotateRightTarget(double rotation);
    static double rotateLeftTarget(double rotation);
    static PreviewView resetTarget() { return {}; }

    // The image's size at scale 1: its natural size, scaled down proportionally to fit the window.
    static QSizeF fittedSize(const QSizeF& natural, const QSizeF& window);

    // Bounds the offset against the size the image is shown at (`shown`, at scale 1 and not
    // turned): per axis 20 % of the turned, scaled size, or 0 (held at the centre) while that size
    // is below 30 % of the window. Without a shown size (nothing loaded) the offset is unchanged.
    static QPointF boundOffset(const QPointF& offset, double scale, double rotation,
                               const std::optional<QSizeF>& shown, const QSizeF& window);

    // A drag or pinch update: with a factor other than exactly 1 the scale becomes baseScale ×
    // factor (clamped); then the offset moves by the focal point's movement, bounded.
    static PreviewView gestureUpdate(const PreviewView& view, double baseScale, double factor,
                                     const QPointF& focalDelta, const std::optional<QSizeF>& shown,
                                     const QSizeF& window);

    // Maps the image's own coordinates (its shown rectangle centred on the origin) to the window.
    static QTransform imageTransform(const PreviewView& view, const QSizeF& window);
    // Whether a window point lies on the image.
    static bool hitsImage(const QPointF& point, const PreviewView& view, const QSizeF& shown,
                          const QSizeF& window);
};

} // namespace orvo
