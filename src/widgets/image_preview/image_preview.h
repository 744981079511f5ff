#pragma once

#include "utils/image_source.h"
#include "widgets/image_preview/preview_math.h"

#include <QImage>
#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>
#include <array>
#include <optional>

class QAbstractButton;
class QGestureEvent;

namespace orvo {

class ModalLayer;

// The full-window image viewer: one image over the dimmed window, zoomed by the wheel, a pinch
// or the toolbar, moved by dragging, turned in quarter turns, reset and closed. Opened as a
// dismissible modal layer (Esc closes it); a click outside the image, the toolbar and the close
// button closes it too. The transform arithmetic lives in PreviewMath.
class ImagePreview : public QWidget {
    Q_OBJECT
public:
    enum class Action { RotateLeft, RotateRight, ZoomOut, ZoomIn, Reset };
    static constexpr int kActionCount = 5;
    static constexpr int kAnimationMs = 300;
    static constexpr int kBarrierAlpha = 221;

    // `source`: a web address for pictures from the backend or other users, a local file only for
    // one the user picked or pasted here.
    explicit ImagePreview(const ImageSource& source, QWidget* parent = nullptr);
    // An image already in memory.
    explicit ImagePreview(const QImage& image, QWidget* parent = nullptr);
    ~ImagePreview() override;

    // Opens the viewer over `context`'s window; null when the window has no overlay host.
    static ImagePreview* showImage(QWidget* context, const ImageSource& source);
    static ImagePreview* show(QWidget* context, const QImage& image);

    const PreviewView& view() const { return m_view; }
    // The decoded image's pixel size; absent until it has arrived (or when it failed).
    std::optional<QSize> imageSize() const { return m_imageSize; }
    QAbstractButton* button(Action action) const { return m_buttons[int(action)]; }
    QAbstractButton* closeButton() const { return m_close; }
    QVariantAnimation* animation() { return &m_animation; }
    // Runs the action of a toolbar button.
    void run(Action action);
    // Closes the viewer's layer (the viewer's onClose).
    void closePreview();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Transition {
        std::optional<std::pair<double, double>> scale;
        std::optional<std::pair<double, double>> rotation;
        std::optional<std::pair<QPointF, QPointF>> offset;
        bool boundEachFrame = false;
    };

    void build();
    static ImagePreview* open(QWidget* context, ImagePreview* preview);
    void setImage(const QImage& image);
    std::optional<QSizeF> shownSize() const;
    QSizeF windowSize() const { return QSizeF(size()); }
    void animate(Transition transition);
    void step(double t);
    void placeChrome();
    void gesture(QGestureEvent* event);

    QPixmap m_pixmap;
    std::optional<QSize> m_imageSize;
    PreviewView m_view;
    double m_baseScale = 1.0;
    double m_nativeZoom = 1.0;

    QVariantAnimation m_animation;
    Transition m_transition;

    QWidget* m_toolbar = nullptr;
    std::array<QAbstractButton*, kActionCount> m_buttons{};
    QAbstractButton* m_close = nullptr;
    QWidget* m_closeTip = nullptr;

    bool m_pressed = false;
    bool m_pressOnImage = false;
    bool m_moved = false;
    QPointF m_pressPos;
    QPointF m_lastPos;
};

} // namespace orvo
