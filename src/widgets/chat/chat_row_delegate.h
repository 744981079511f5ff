#pragma once

#include "widgets/chat/chat_row.h"

#include <QObject>
#include <QPoint>
#include <QSize>

class QPainter;

namespace orvo {

// What lies under the mouse inside a row: `part` is the painter's own (0: nothing in
// particular), so the view repaints a row when the part under the mouse changes.
struct ChatRowHit {
    int part = 0;
    Qt::CursorShape cursor = Qt::ArrowCursor;

    bool operator==(const ChatRowHit&) const = default;
};

// How a row is to be drawn now.
struct ChatRowState {
    bool hovered = false;
    QPoint mouse; // in the row's coordinates, while hovered
    ChatRowHit hit;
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

signals:
    // Rows look different at the same heights (a picture arrived): the view repaints them.
    void repaintNeeded();
};

} // namespace orvo
