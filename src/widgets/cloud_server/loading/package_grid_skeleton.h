#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>

namespace orvo {

class PackageCardSkeleton;

// The hardware packages while they load: four card placeholders 250 high from the top left, rows
// 16 apart. With W the width: W ÷ 192 columns (rounded down), three when that is fewer and W is at
// least 500, at least one; 12 between columns when there are several; each card shares the width
// and is at most 180 wide.
class PackageGridSkeleton : public QWidget {
    Q_OBJECT
public:
    struct Grid {
        int columns;
        int spacing;
        qreal cardWidth;
    };
    static Grid gridFor(int width);

    explicit PackageGridSkeleton(QWidget* parent = nullptr);

    const QList<PackageCardSkeleton*>& cards() const { return m_cards; }
    // Where the cards stand in `width`.
    QList<QRectF> cardRects(int width) const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QList<PackageCardSkeleton*> m_cards;
};

} // namespace orvo
