#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The loading placeholder of the "近期游玩" row: a title bar over six shimmering tiles, each a
// square over a short bar.
class RecentGamesSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTiles = 6;

    explicit RecentGamesSkeleton(QWidget* parent = nullptr);

    // The title bar first, then square and bar of each tile.
    QList<QRectF> shapes() const;
    bool isShimmering() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlaceholderAnimation* m_shimmer;
};

} // namespace orvo
