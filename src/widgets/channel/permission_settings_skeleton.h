#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The role editor's layout without data under a shimmer: the title and subtitle, the role column
// with its button and five rows, the divider, and the tabs over eight permission rows.
class PermissionSettingsSkeleton : public QWidget {
    Q_OBJECT
public:
    explicit PermissionSettingsSkeleton(QWidget* parent = nullptr);

    // The blocks for a page `width` wide, in page coordinates.
    static QList<QRectF> blocks(qreal width);
    bool isShimmering() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlaceholderAnimation* m_shimmer;
};

} // namespace orvo
