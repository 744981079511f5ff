#include "pages/cloud_server/dst_settings/dst_tile_grid.h"

namespace orvo {

DstTileGrid::DstTileGrid(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void DstTileGrid::addTile(QWidget* tile) {
    tile->setParent(this);
    m_tiles.append(tile);
    updateGeometry();
}

int DstTileGrid::lineHeight() const {
    return m_tiles.isEmpty() ? 0 : m_tiles.first()->minimumHeight(); // tiles have a fixed height
}

int DstTileGrid::heightForWidth(int) const {
    const int lines = int((m_tiles.size() + kColumns - 1) / kColumns);
    return lines ? lines * lineHeight() + (lines - 1) * kGap : 0;
}

QSize DstTileGrid::sizeHint() const {
    return QSize(600, heightForWidth(600));
}

QSize DstTileGrid::minimumSizeHint() const {
    return QSize(0, heightForWidth(0));
}

void DstTileGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = tileWidth(width()), h = lineHeight();
    for (int i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setGeometry((i % kColumns) * (w + kGap), (i / kColumns) * (h + kGap), w, h);
}

} // namespace orvo
