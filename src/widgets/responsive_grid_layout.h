#pragma once

#include <QLayout>
#include <QList>
#include <QMargins>

namespace orvo {

// A grid whose column count follows the available width (the width inside the contents margins):
//  - LargestTile: the width divided by the tile width plus the gap, rounded up;
//  - SmallestTile: the width divided by the tile width plus the gap, rounded down;
//  - FixedColumns: the number passed as the tile width, whatever the width;
// at least one column in every mode. Tiles share the width equally with fixed gaps, keep a fixed
// width-to-height ratio and fill the rows from the left. The grid takes the height of all its
// rows (height for width), so a scrolling page around it does the scrolling. Hidden widgets take
// no tile.
//
// Each widget is placed over its tile grown by the tile outset: the room a card needs to grow
// on hover and to paint its shadow beyond its tile. Keep the outset within the gaps so that no
// widget reaches over a neighbour's tile.
class ResponsiveGridLayout : public QLayout {
    Q_OBJECT
public:
    enum class Mode { LargestTile, SmallestTile, FixedColumns };

    ResponsiveGridLayout(Mode mode, int tileWidth, QWidget* parent = nullptr);
    ~ResponsiveGridLayout() override;

    static int columnsForLargestTile(int availableWidth, int tileWidth, int gap);
    static int columnsForSmallestTile(int availableWidth, int tileWidth, int gap);

    Mode mode() const { return m_mode; }
    int tileWidthRule() const { return m_tileWidth; }
    void setHorizontalGap(int gap);
    void setVerticalGap(int gap);
    int horizontalGap() const { return m_horizontalGap; }
    int verticalGap() const { return m_verticalGap; }
    // Width divided by height of every tile (default 1).
    void setAspectRatio(qreal widthOverHeight);
    qreal aspectRatio() const { return m_aspectRatio; }
    void setTileOutset(const QMargins& outset);
    QMargins tileOutset() const { return m_outset; }

    // For a layout width (contents margins included).
    int columnCount(int width) const;
    QSizeF tileSize(int width) const;
    // The tile of the visible item at `index` (0-based among the shown widgets), in the
    // layout's coordinates, for the layout's current geometry.
    QRectF tileRect(int index) const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int availableWidth(int width) const;
    int shownCount() const;
    QRectF tileAt(const QRect& rect, int index) const;

    Mode m_mode;
    int m_tileWidth;
    int m_horizontalGap = 10;
    int m_verticalGap = 10;
    qreal m_aspectRatio = 1.0;
    QMargins m_outset;
    QList<QLayoutItem*> m_items;
};

} // namespace orvo
