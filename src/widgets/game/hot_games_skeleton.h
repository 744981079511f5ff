#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The loading placeholder of a game grid: eight shimmering cards in the grid's columns (cards
// 0.79 as wide as high), each a 16:9 picture block over four bars. As high as its rows.
class HotGamesSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCards = 8;

    explicit HotGamesSkeleton(QWidget* parent = nullptr);

    // The placeholder cards for the current width.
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
