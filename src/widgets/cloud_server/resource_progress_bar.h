#pragma once

#include <QColor>
#include <QWidget>
#include <utility>

namespace orvo {

// The 160 × 8 usage bar: a grey track and, from its left, the clamped share filled with a
// gradient that turns orange from 80 % and red from 90 %.
class ResourceProgressBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 8;

    explicit ResourceProgressBar(double percent = 0, QWidget* parent = nullptr);

    double percent() const { return m_percent; }
    void setPercent(double percent);

    // The value clamped to 0 … 100 (not a number counts as 0).
    static double clamped(double percent);
    // The gradient's left and right colour for a clamped value.
    static std::pair<QColor, QColor> gradient(double clampedPercent);

    QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_percent;
};

} // namespace orvo
