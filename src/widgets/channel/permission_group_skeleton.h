#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>

namespace orvo {

// The override editor's layout without data, a still image: five bars in the entry column, the
// divider, three tab blocks over four row blocks, and along the bottom a bar with two
// button-sized blocks at its right end, all in faint shades of the divider colour.
class PermissionGroupSkeleton : public QWidget {
    Q_OBJECT
public:
    explicit PermissionGroupSkeleton(QWidget* parent = nullptr);

    // The blocks for a body `size` large, in its coordinates; the bottom bar and its two
    // buttons are the last three.
    static QList<QRectF> blocks(const QSizeF& size);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvo
