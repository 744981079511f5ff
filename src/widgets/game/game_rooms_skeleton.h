#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The geometry of the rooms grid: as many columns as the width divided by 332 (a card of at most
// 320 and a gap of 12), rounded up and at least one; cards 1.9 as wide as high, 12 apart.
struct RoomGridMetrics {
    static constexpr int kTileWidth = 320;
    static constexpr int kGap = 12;
    static constexpr qreal kAspectRatio = 1.9;
    static constexpr int kSide = 16; // space around the grid
};

// The loading placeholder of the rooms grid: eight shimmering cards in the grid's geometry, each an
// avatar circle with a title bar, a small circle with the members bar, and the chip's and the
// button's bars at the bottom.
class GameRoomsSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCards = 8;

    explicit GameRoomsSkeleton(QWidget* parent = nullptr);

    QList<QRectF> cardRects() const;
    bool isShimmering() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QRectF> cardRects(int width) const;

    PlaceholderAnimation* m_shimmer;
};

} // namespace orvo
