#pragma once

#include <QList>
#include <QWidget>

namespace orvo {

// Lays its tiles out three to a line, each (width − 24) / 3 wide, 12 px apart across and down;
// the layout follows every resize.
class DstTileGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGap = 12;
    static constexpr int kColumns = 3;

    explicit DstTileGrid(QWidget* parent = nullptr);

    void addTile(QWidget* tile);
    const QList<QWidget*>& tiles() const { return m_tiles; }
    static int tileWidth(int width) { return std::max(0, (width - (kColumns - 1) * kGap) / kColumns); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int lineHeight() const;

    QList<QWidget*> m_tiles;
};

} // namespace orvo
