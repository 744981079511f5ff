#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace orvo {

class PlaceholderAnimation;

// The placeholder shape of one friend card: a round avatar block, two text bars and two small
// round action blocks, each a pulsing block of the given box and corner radius.
class FriendCardSkeleton {
public:
    struct Block {
        QRectF rect;
        qreal radius;
    };
    // The blocks of a card placeholder in `card`.
    static QList<Block> blocks(const QRectF& card);
    // Draws the placeholder in `card`: its outline and its blocks in `color`.
    static void paint(QPainter& painter, const QRectF& card, const QColor& color);
};

// The loading placeholder of the friend grids: `rows` rows of `columns` card placeholders that
// fill the width, without scrolling. Every block pulses with one animation: the text colour at
// an opacity running linearly from 0.08 to 0.12 and back in 1500 ms each way, while shown.
class FriendListSkeleton : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCardHeight = 76;

    FriendListSkeleton(int columns, int rows, QWidget* parent = nullptr);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    void setColumns(int columns);
    // The card placeholders' boxes for the current size.
    QList<QRectF> cardRects() const;
    // The colour of every block now.
    QColor blockColor() const;
    PlaceholderAnimation& pulse() const { return *m_pulse; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_columns;
    int m_rows;
    PlaceholderAnimation* m_pulse;
};

} // namespace orvo
