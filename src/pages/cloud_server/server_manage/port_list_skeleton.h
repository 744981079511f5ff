#pragma once

#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The ports page while its list loads: three cards shaped like port cards, their shapes under a
// shimmer between two fixed light greys (the same in every theme).
class PortListSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCardHeight = 72;
    static constexpr QRgb kShimmerBase = 0xFFE0E0E0;
    static constexpr QRgb kShimmerHighlight = 0xFFF5F5F5;

    explicit PortListSkeleton(QWidget* parent = nullptr);

    PlaceholderAnimation* animation() const { return m_animation; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlaceholderAnimation* m_animation;
};

} // namespace orvo
