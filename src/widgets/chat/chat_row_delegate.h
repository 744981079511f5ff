#pragma once

#include "widgets/chat/chat_row.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <memory>
#include <optional>

class QPainter;
class QTextDocument;

namespace orvo {

// What lies under the mouse inside a row: `part` is the painter's own (0: nothing in
// particular), so the view repaints a row when the part under the mouse changes.
struct ChatRowHit {
    int part = 0;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    bool join = false; // an invitation card's join button that takes a press

    bool operator==(const ChatRowHit&) const = default;
};

// How a row is to be drawn now.
struct ChatRowState {
    bool hovered = false;
    QPoint mouse; // in the row's coordinates, while hovered
    ChatRowHit hit;
    // The selectable part of this row that the selection overlay shows: the painter leaves its
    // text out. 0: none.
    int overlaidPart = 0;
    bool joining = false; // the row's invitation card is joining
};

// A text of a row that can be selected: where it lies and the document that holds it, which the
// view's selection overlay shows in its place.
struct ChatRowSelectable {
    QRect rect; // in the row's coordinates
    std::shared_ptr<QTextDocument> document;
    int part = 0; // which text of the row, the painter's own
};

// The painter of the chat history's rows. The view asks for heights only for the rows near what
// it shows, keeps them per row and width, and guesses the others with estimateHeight; painters
// keep their laid-out texts in a bounded least-recently-used cache.
class ChatRowDelegate : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // A cheap guess of the row's height at `width`, without laying anything out.
    virtual int estimateHeight(const ChatRow& row, int width) const = 0;
    // The exact height at `width`.
    virtual int heightForWidth(const ChatRow& row, int width) = 0;
    // Draws the row into QRect(QPoint(0, 0), size).
    virtual void paint(QPainter& painter, const ChatRow& row, const QSize& size,
                       const ChatRowState& state) = 0;
    // What lies at `pos` in a row of `size`.
    virtual ChatRowHit hitTest(const ChatRow& row, const QSize& size, const QPoint& pos) = 0;
    // The text a press at `pos` selects, if any.
    virtual std::optional<ChatRowSelectable> selectableAt(const ChatRow&, const QSize&, const QPoint&) {
        return std::nullopt;
    }
    // The selectable text `part` of the row, wherever it lies now (after a relayout).
    virtual std::optional<ChatRowSelectable> selectable(const ChatRow&, const QSize&, int) {
        return std::nullopt;
    }
    // Where the row shows something that moves (a spinner): the view repaints it there on its one
    // timer while the row is shown. Empty when nothing moves.
    virtual QRect animatedRect(const ChatRow&, const QSize&) { return {}; }
    // A picture of a row was clicked (through the selection overlay).
    virtual void imageClicked(const QString&) {}

signals:
    // Rows look different at the same heights (a picture arrived): the view repaints them.
    void repaintNeeded();
    // Rows may have other heights now (pictures arrived): the view lays out what it shows again.
    void layoutChanged();
};

} // namespace orvo
