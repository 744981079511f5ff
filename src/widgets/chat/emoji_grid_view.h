#pragma once

#include "widgets/chat/emoji_data.h"

#include <QAbstractScrollArea>
#include <QList>

namespace orvo {

class RectTooltip;

// One category page of the emoji picker: a painted grid of 42 × 42 cells in centred lines, 1 px
// apart, with 8 px above and below, in a vertical scroll area whose thin bar is always there.
// A hovered cell is filled with the background colour, a pressed one with the primary colour
// at 10 %; resting on a cell shows its name as a hover hint. A click emits the cell's emoji.
// Only the lines in view are painted, whatever the number of entries.
class EmojiGridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kCell = 42;
    static constexpr int kGap = 1;
    static constexpr int kMarginV = 8;
    static constexpr int kEmojiPixels = 24;
    static constexpr int kTooltipOffset = 16;

    explicit EmojiGridView(QWidget* parent = nullptr);

    void setEntries(QList<EmojiEntry> entries);
    const QList<EmojiEntry>& entries() const { return m_entries; }

    // Cells per line at the viewport's width (at least one).
    int columns() const;
    // The cell's rectangle in viewport coordinates, and the entry at a viewport point (-1: none).
    QRect cellRect(int index) const;
    int indexAt(const QPoint& viewportPos) const;
    RectTooltip* tooltip() const { return m_tooltip; }

signals:
    void emojiSelected(const QString& emoji);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollRange();
    int lineCount() const;
    void setHovered(int index);

    QList<EmojiEntry> m_entries;
    RectTooltip* m_tooltip = nullptr;
    int m_hovered = -1;
    int m_pressed = -1;
};

} // namespace orvo
