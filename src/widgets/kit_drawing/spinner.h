#pragma once

#include <QColor>
#include <QVariantAnimation>
#include <QWidget>
#include <functional>

namespace orvo {

// The kit's busy indicator: a turning arc whose length breathes. Runs only while shown.
class Spinner : public QWidget {
    Q_OBJECT
public:
    // `diameter` and `stroke` in logical pixels; without a colour the theme's primary colour is
    // read at painting time.
    explicit Spinner(int diameter = 24, qreal stroke = 2, QWidget* parent = nullptr);

    void setColor(std::function<QColor()> color);
    QSize sizeHint() const override;

    // One frame of the indicator for paint code that has no widget (table delegates); `phase` in
    // 0..1 runs through one turn.
    static void paintFrame(QPainter& painter, const QRectF& rect, const QColor& color, qreal stroke,
                           qreal phase);
    // The phase of a spinner started at the process's first frame, for delegates that repaint on
    // a timer of their own.
    static qreal sharedPhase();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int m_diameter;
    qreal m_stroke;
    std::function<QColor()> m_color;
    QVariantAnimation m_animation;
};

} // namespace orvo
