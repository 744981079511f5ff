#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace orvo {

class RectTooltip;

// How the pointer meets one card while it is painted.
struct CardState {
    bool hovered = false;
    int hoveredButton = -1; // the painter's button id, -1 for none
    int pressedButton = -1;
};

// A control of a painted card: the painter's id for it, its box in view coordinates and its
// hover hint. A disabled control still shows its hint but takes no click and no click cursor.
struct CardButton {
    int id = -1;
    QRect rect;
    QString tooltip;
    bool enabled = true;
};

// What a grid shows: a page's cards, read by index at painting time.
class CardPainter {
public:
    virtual ~CardPainter() = default;
    virtual int cardCount() const = 0;
    // The height card `index` needs at `width`.
    virtual int cardHeight(int index, int width) const = 0;
    virtual void paintCard(QPainter& painter, int index, const QRect& rect, const CardState& state) const = 0;
    // The controls of card `index` laid out in `rect`.
    virtual QList<CardButton> cardButtons(int index, const QRect& rect) const {
        Q_UNUSED(index);
        Q_UNUSED(rect);
        return {};
    }
    // The pointer over the card itself shows the click cursor.
    virtual bool showsClickCursor() const { return false; }
};

// The geometry of a grid: space around it and between cards, the number of columns for the
// view's width (ResponsiveGridLayout's column rules serve), and the height of the spinner cell
// (0: the first card's height).
struct CardGridLayout {
    QMargins margins;
    int columnGap = 12;
    int rowGap = 8;
    std::function<int(int width)> columns;
    int spinnerHeight = 0;
    // The spinner centred in a row of its own below the cards, not in the cell after the last.
    bool spinnerRow = false;
};

// A painted, virtualised grid of cards: equal columns, each row as tall as its tallest card,
// only the rows on screen painted, no widget per card. It tracks the pointer over cards and
// their buttons (hover, click cursor, hover hints from help events, clicks), and while loading
// more shows a spinner in one more cell after the last card (or in a row of its own).
class CardGridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    CardGridView(const CardPainter& painter, CardGridLayout layout, QWidget* parent = nullptr);
    ~CardGridView() override;

    // The painter's cards changed: lays the grid out again and repaints.
    void reload();
    void setLoadingMore(bool loading);
    bool isLoadingMore() const { return m_loadingMore; }

    int columnCount() const { return m_columns; }
    int rowCount() const { return static_cast<int>(m_rowTops.size()); }
    int cardWidth() const { return m_cardWidth; }
    // The box of card `index` (the spinner cell at cardCount()) in viewport coordinates.
    QRect cardRect(int index) const;
    // The controls of card `index` where they are now.
    QList<CardButton> buttonsOf(int index) const;
    // The card under a viewport point, -1 for none.
    int cardAt(const QPoint& point) const;
    // The content's full height.
    int contentHeight() const { return m_contentHeight; }
    int hoveredCard() const { return m_hoveredCard; }
    RectTooltip& tooltip() const { return *m_tooltip; }

    // Tests: the pointer moves to, presses and releases at a viewport point.
    void hoverAt(const QPoint& point);
    void clickAt(const QPoint& point);

signals:
    void buttonClicked(int index, int buttonId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Hit {
        int card = -1;
        CardButton button;
    };
    void relayout();
    int cellCount() const;
    Hit hitAt(const QPoint& point) const;
    void setHover(const Hit& hit);
    void refreshHover();
    int rowOf(int index) const;
    bool spinnerHasOwnRow() const { return m_loadingMore && m_layout.spinnerRow; }

    const CardPainter& m_painter;
    CardGridLayout m_layout;
    int m_columns = 1;
    int m_cardWidth = 0;
    std::vector<int> m_rowTops; // content coordinates
    std::vector<int> m_rowHeights;
    int m_contentHeight = 0;
    bool m_loadingMore = false;
    int m_hoveredCard = -1;
    int m_hoveredButton = -1;
    int m_pressedCard = -1;
    int m_pressedButton = -1;
    RectTooltip* m_tooltip;
    QTimer m_spinnerTick;
};

} // namespace orvo
