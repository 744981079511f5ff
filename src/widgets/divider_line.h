#pragma once

#include <QWidget>

namespace orvo {

// A 1 px line in the theme's divider colour: horizontal lines take their parent's width, vertical
// ones its height.
class DividerLine : public QWidget {
    Q_OBJECT
public:
    explicit DividerLine(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo
