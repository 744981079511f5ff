#pragma once

#include "widgets/chat/chat_row.h"
#include "widgets/chat/chat_row_delegate.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QDate>
#include <QPixmap>
#include <QRegion>
#include <QTimer>
#include <optional>
#include <vector>

namespace orvo {

class InviteCardJoins;

class ChatHistoryModel;
class ChatSelectionOverlay;

// The chat history's own painted list, over the rows of a ChatHistoryModel, drawn by a
// ChatRowDelegate. However long the history, only the rows near the viewport are ever laid out:
// their heights are exact and kept per row and width, every other row has the delegate's
// estimate. Wherever an estimate is corrected (rows come into view, are laid out ahead in idle
// time, the width changes, the model changes) the first visible row stays where it is on screen
// and the rows above it move instead. Idle layout spends at most kIdleBudgetMs per frame.
//
// Besides the painted rows the view has one child widget: the selection overlay, which a press
// on a row's text places over that text (sharing the row's document) so it can be selected and
// copied, and which stays with that row until another row is pressed. Rows that show something
// moving (a sending spinner) are repainted there, and only there, on the view's one timer.
//
// A row at rest (not hovered, not under the overlay, nothing moving in it) is painted once into
// a picture kept per row and width, up to kPaintCacheKiB: a repaint of rows that did not change
// draws pictures instead of laying out and drawing their texts again. A row's picture goes when
// the model changes the row; every picture goes when the painter's look may have changed.
class ChatHistoryView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kIdleBudgetMs = 3;
    static constexpr int kScrollStep = 40; // three steps, 120 px, a notch of the wheel
    static constexpr int kAnimationIntervalMs = 16;
    static constexpr int kPaintCacheKiB = 16 * 1024;

    ChatHistoryView(ChatHistoryModel* model, QWidget* parent = nullptr);
    ~ChatHistoryView() override;

    // The painter of the rows; the view takes it as its child.
    void setDelegate(ChatRowDelegate* delegate);
    ChatRowDelegate* delegate() const { return m_delegate; }
    ChatHistoryModel* model() const { return m_model; }

    // Jumps to the end of the history, without animation; does nothing until the rows have
    // been laid out for the first time.
    void scrollToBottom();
    bool isLaidOut() const { return m_width > 0; }

    // Geometry in viewport coordinates.
    int rowAt(int y) const; // -1 outside the rows
    QRect rowRect(int row) const;
    bool isRowLaidOut(int row) const;
    int laidOutRowCount() const;
    int hoveredRow() const { return m_hoverRow; }

    ChatSelectionOverlay* selectionOverlay() const { return m_overlay; }
    // The joins of the rows' invitation cards.
    InviteCardJoins* cardJoins() const { return m_cardJoins; }
    // The row the selection overlay lies over; -1 while it is hidden.
    int selectedRow() const;
    // What the animation timer repaints, in viewport coordinates; empty while it is stopped.
    const QRegion& animatedRegion() const { return m_animated; }
    bool isAnimating() const { return m_animation.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A row as recognised across a change of the model.
    struct RowId {
        ChatRowKind kind = ChatRowKind::Content;
        QString messageId;
        int content = -1;
        QDate date;
        bool operator==(const RowId&) const = default;
    };
    struct Shown {
        RowId id;
        int row;
        int y;
        int height;
    };
    struct Anchor {
        int row;
        int y; // of the row's top in the viewport
    };
    // The first visible message row, noted before a change of the model.
    struct UpdateAnchor {
        int row = -1;
        RowId id;
        int y = 0;
    };

    int rowCount() const { return static_cast<int>(m_heights.size()); }
    RowId idOf(int row) const;
    int top(int row) const;
    int totalHeight() const { return top(rowCount()); }
    int value() const;
    int rowAtContentY(int y) const;
    void invalidateTops(int from);
    int estimate(int row) const;
    void measure(int row);
    void reestimateAll();

    // Range and value of the scroll bar, without moving what is drawn.
    void setValueSilently(int value);
    std::optional<Anchor> firstVisible(bool measuredOnly) const;
    // Lays out every row the viewport shows, keeping `anchor` in place (by default the first
    // visible row that is already laid out).
    void layoutVisible(std::optional<Anchor> anchor = std::nullopt);
    // Lays out the rows of the last screen.
    void layOutLastScreen();
    bool isAtBottom() const;
    std::vector<Shown> shownRows() const;
    void layoutAhead();
    void updateHover(const QPoint& pos);
    void clearHover();
    void restyleScrollBar();
    int findRow(const RowId& id, int near) const;
    // Moves the selection overlay to where its row's text lies now; hides it when the row went.
    void placeOverlay();
    void releaseOverlay();
    void forwardToOverlay(QMouseEvent* event);
    // The rows that pictures changed are laid out again where they are shown.
    void onLayoutChanged();
    // Starts or stops the animation timer for the rows shown now.
    void updateAnimation();
    // The row's invitation card is joining.
    bool isJoining(int row) const;
    // Paints `row` at rest into `painter` at (0, y), through its kept picture.
    void paintAtRest(QPainter& painter, int row, int y, const QSize& size, const ChatRowState& state);
    QString paintKey(int row) const;
    // Drops the pictures of rows [first, last], or all of them.
    void forgetPainted(int first, int last);
    void forgetAllPainted() { m_painted.clear(); }

    void onRowsInserted(int first, int last);
    void onRowsRemoved(int first, int last);
    void onDataChanged(int first, int last);
    void onModelReset();
    void onAboutToUpdate();
    void onUpdated();

    ChatHistoryModel* m_model;
    ChatRowDelegate* m_delegate = nullptr;
    std::vector<int> m_heights;
    std::vector<int> m_laidOutAt;    // the width each height was measured at; 0 for an estimate
    mutable std::vector<int> m_tops; // m_tops[i]: top of row i; valid below m_topsValid
    mutable int m_topsValid = 0;
    int m_width = 0; // the width rows are laid out at; 0 before the first layout
    bool m_silent = false;

    bool m_updating = false;
    UpdateAnchor m_updateAnchor;
    std::vector<Shown> m_shownBefore;
    std::vector<std::pair<int, int>> m_changedRows;

    int m_hoverRow = -1;
    ChatRowHit m_hoverHit;
    QPoint m_mouse;
    QTimer m_idle;

    struct Selection {
        RowId id;
        int row = -1;
        int part = 0;
    };
    ChatSelectionOverlay* m_overlay;
    std::optional<Selection> m_selection;
    bool m_forwarding = false;

    QTimer m_animation;
    QRegion m_animated;
    QCache<QString, QPixmap> m_painted{kPaintCacheKiB}; // cost in KiB
    InviteCardJoins* m_cardJoins;
};

} // namespace orvo
