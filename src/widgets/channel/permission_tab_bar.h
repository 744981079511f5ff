#pragma once

#include <QTabBar>

namespace orvo {

// The tabs of the permission editors: labels at the top, 32 px after each; the active label and
// an underline as wide as it in the primary colour; no frame, hover or press colour. Scrolls
// sideways when the labels do not fit.
class PermissionTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit PermissionTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo
