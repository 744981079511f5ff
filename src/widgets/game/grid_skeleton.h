#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>
#include <functional>

class QBrush;
class QPainter;

namespace orvo {

class PlaceholderAnimation;

// The loading placeholder of a game grid: eight shimmering cards laid out as the grid lays its
// cards, each drawn by the grid's own placeholder. As high as its rows.
class GridSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCards = 8;

    // The grid's geometry: space at the sides, above and below the cards, between them, the
    // cards' width to height, and the columns for the width between the sides.
    struct Geometry {
        int side = 0;
        int top = 0;
        int bottom = 0;
        int gap = 0;
        qreal aspectRatio = 1;
        std::function<int(int available)> columns;
        int preferredWidth = 0; // of the whole placeholder
    };

    // The placeholder cards for the current width.
    QList<QRectF> cardRects() const;
    bool isShimmering() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    GridSkeleton(Geometry geometry, QWidget* parent);
    // Draws one placeholder card; `shimmer` is the brush of its moving parts.
    virtual void paintCard(QPainter& painter, const QRectF& card, const QBrush& shimmer) const = 0;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QRectF> cardRects(int width) const;

    Geometry m_geometry;
    PlaceholderAnimation* m_shimmer;
};

} // namespace orvo
