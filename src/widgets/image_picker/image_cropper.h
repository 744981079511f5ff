#pragma once

#include "widgets/image_picker/crop_math.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <optional>

namespace orvo {

// The picker's cropper: the image fitted into the widget on the theme's background, turned in
// quarter turns, with a selection locked to an aspect ratio that is moved by dragging inside it
// and resized by its corners. An optional circular guide shows inside the selection; it only
// guides: the crop is the whole selection.
class ImageCropper : public QWidget {
    Q_OBJECT
public:
    explicit ImageCropper(QWidget* parent = nullptr);

    void setImage(const QImage& source);
    const QImage& image() const { return m_source; }
    void setAspectRatio(double aspect);
    double aspectRatio() const { return m_aspect; }
    void setCircleGuide(bool on);
    bool circleGuide() const { return m_circle; }
    // Clockwise quarter turns of the view (0..3); a turn starts a new selection.
    void setQuarterTurns(int turns);
    int quarterTurns() const { return m_turns; }

    // The image's size after the turns, and the selection in its pixels.
    QSize turnedSize() const;
    QRectF selection() const { return m_selection; }
    QRect selectionPixels() const;
    void setSelection(const QRectF& selection);

    // Where the turned image is drawn in the widget.
    QRectF imageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Drag { None, Move, Resize };
    void resetSelection();
    void refreshDisplay();
    QPointF toImage(const QPointF& view) const;
    QRectF toView(const QRectF& image) const;
    std::optional<CropMath::Corner> cornerAt(const QPointF& view) const;
    void updateCursor(const QPointF& view);

    QImage m_source;
    QPixmap m_display; // the turned image at the size it is drawn
    double m_aspect = 1.0;
    bool m_circle = false;
    int m_turns = 0;
    QRectF m_selection;
    Drag m_drag = Drag::None;
    CropMath::Corner m_corner = CropMath::Corner::BottomRight;
    QPointF m_last;
};

} // namespace orvo
