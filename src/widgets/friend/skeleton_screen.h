#pragma once

#include <QWidget>

namespace orvo {

// The conversation list's still loading placeholder: ten rows in the text colour at alpha 26,
// each a circle of 40 beside a 100 × 16 bar at the left and a 40 × 12 bar at the right, above a
// full-width bar 12 high.
class SkeletonScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 10;
    static constexpr int kRowHeight = 64;

    explicit SkeletonScreen(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo
