#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace orvo {

class PlaceholderAnimation;

// The official packages' grid while they load: a few card outlines in wrapping rows from the top
// left, each with a picture block, a title bar, two lines and two tags. The columns are as many
// cards plus a gap as fit (at least one); with several columns the cards share the width, a
// single one keeps its width unless the room is narrower.
class EggGridSkeleton : public QWidget {
    Q_OBJECT
public:
    EggGridSkeleton(int cards, QSize cardSize, int rowGap, int lineGap, QWidget* parent = nullptr);

    // Where the cards stand in `width`.
    QList<QRect> cardRects(int width) const;

    PlaceholderAnimation& pulse() const { return *m_pulse; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCard(QPainter& p, const QRectF& card) const;

    int m_cards;
    QSize m_card;
    int m_rowGap;  // between the cards of a row
    int m_lineGap; // between rows
    PlaceholderAnimation* m_pulse;
};

} // namespace orvo
