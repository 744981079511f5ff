#include "widgets/responsive_grid_layout.h"

#include <QWidget>
#include <cmath>

namespace orvo {

ResponsiveGridLayout::ResponsiveGridLayout(Mode mode, int tileWidth, QWidget* parent)
    : QLayout(parent), m_mode(mode), m_tileWidth(qMax(1, tileWidth)) {
    setContentsMargins(0, 0, 0, 0);
}

ResponsiveGridLayout::~ResponsiveGridLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

int ResponsiveGridLayout::columnsForLargestTile(int availableWidth, int tileWidth, int gap) {
    const int step = qMax(1, tileWidth + gap);
    if (availableWidth <= 0)
        return 1;
    return qMax(1, (availableWidth + step - 1) / step);
}

int ResponsiveGridLayout::columnsForSmallestTile(int availableWidth, int tileWidth, int gap) {
    const int step = qMax(1, tileWidth + gap);
    return qMax(1, qMax(0, availableWidth) / step);
}

void ResponsiveGridLayout::setHorizontalGap(int gap) {
    m_horizontalGap = qMax(0, gap);
    invalidate();
}

void ResponsiveGridLayout::setVerticalGap(int gap) {
    m_verticalGap = qMax(0, gap);
    invalidate();
}

void ResponsiveGridLayout::setAspectRatio(qreal widthOverHeight) {
    m_aspectRatio = widthOverHeight > 0 ? widthOverHeight : 1.0;
    invalidate();
}

void ResponsiveGridLayout::setTileOutset(const QMargins& outset) {
    m_outset = outset;
    invalidate();
}

int ResponsiveGridLayout::availableWidth(int width) const {
    const QMargins m = contentsMargins();
    return qMax(0, width - m.left() - m.right());
}

int ResponsiveGridLayout::columnCount(int width) const {
    const int available = availableWidth(width);
    switch (m_mode) {
    case Mode::LargestTile:
        return columnsForLargestTile(available, m_tileWidth, m_horizontalGap);
    case Mode::SmallestTile:
        return columnsForSmallestTile(available, m_tileWidth, m_horizontalGap);
    case Mode::FixedColumns:
        break;
    }
    return m_tileWidth;
}

QSizeF ResponsiveGridLayout::tileSize(int width) const {
    const int columns = columnCount(width);
    const qreal w =
        qMax<qreal>(0, (availableWidth(width) - (columns - 1) * m_horizontalGap) / qreal(columns));
    return QSizeF(w, w / m_aspectRatio);
}

int ResponsiveGridLayout::shownCount() const {
    int shown = 0;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            ++shown;
    return shown;
}

QRectF ResponsiveGridLayout::tileAt(const QRect& rect, int index) const {
    const int columns = columnCount(rect.width());
    const QSizeF tile = tileSize(rect.width());
    const QMargins m = contentsMargins();
    const int row = index / columns, column = index % columns;
    return QRectF(rect.left() + m.left() + column * (tile.width() + m_horizontalGap),
                  rect.top() + m.top() + row * (tile.height() + m_verticalGap), tile.width(), tile.height());
}

QRectF ResponsiveGridLayout::tileRect(int index) const {
    return tileAt(geometry(), index);
}

void ResponsiveGridLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
    invalidate();
}

int ResponsiveGridLayout::count() const {
    return int(m_items.size());
}

QLayoutItem* ResponsiveGridLayout::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* ResponsiveGridLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations ResponsiveGridLayout::expandingDirections() const {
    return Qt::Horizontal;
}

int ResponsiveGridLayout::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    const int shown = shownCount();
    if (shown == 0)
        return m.top() + m.bottom();
    const int columns = columnCount(width);
    const int rows = (shown + columns - 1) / columns;
    const qreal tile = tileSize(width).height();
    return m.top() + m.bottom() + int(std::ceil(rows * tile + (rows - 1) * m_verticalGap));
}

QSize ResponsiveGridLayout::sizeHint() const {
    const QMargins m = contentsMargins();
    // Three tiles of the tile width; with fixed columns, every column at its first widget's width.
    int width = m.left() + m.right() + 3 * m_tileWidth + 2 * m_horizontalGap;
    if (m_mode == Mode::FixedColumns) {
        const int tile = m_items.isEmpty() ? 1 : qMax(1, m_items.first()->sizeHint().width());
        width = m.left() + m.right() + m_tileWidth * tile + (m_tileWidth - 1) * m_horizontalGap;
    }
    return QSize(width, heightForWidth(width));
}

QSize ResponsiveGridLayout::minimumSize() const {
    const QMargins m = contentsMargins();
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

void ResponsiveGridLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    int index = 0;
    for (QLayoutItem* item : std::as_const(m_items)) {
        if (item->isEmpty())
            continue;
        const QRectF tile = tileAt(rect, index++);
        const QRect placed(QPoint(qRound(tile.left()), qRound(tile.top())),
                           QPoint(qRound(tile.right()) - 1, qRound(tile.bottom()) - 1));
        item->setGeometry(placed.marginsAdded(m_outset));
    }
}

} // namespace orvo
