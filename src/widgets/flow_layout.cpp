#include "widgets/flow_layout.h"

#include <QWidget>

namespace orvo {

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), m_horizontalSpacing(qMax(0, horizontalSpacing)),
      m_verticalSpacing(qMax(0, verticalSpacing)) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::setHorizontalSpacing(int spacing) {
    m_horizontalSpacing = qMax(0, spacing);
    invalidate();
}

void FlowLayout::setVerticalSpacing(int spacing) {
    m_verticalSpacing = qMax(0, spacing);
    invalidate();
}

void FlowLayout::setRowsCentered(bool centered) {
    m_centered = centered;
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const {
    return int(m_items.size());
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const {
    return {};
}

int FlowLayout::heightForWidth(int width) const {
    return doLayout(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const {
    // One row of everything: the width the items would like.
    const QMargins m = contentsMargins();
    int width = 0, height = 0, shown = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = qMax(height, hint.height());
        ++shown;
    }
    if (shown > 1)
        width += (shown - 1) * m_horizontalSpacing;
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    doLayout(rect, true);
}

int FlowLayout::doLayout(const QRect& rect, bool apply) const {
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    struct Placed {
        QLayoutItem* item;
        QSize size;
    };
    QList<Placed> row;
    int rowWidth = 0, rowHeight = 0, y = area.top();
    bool anyRow = false;

    const auto flush = [&] {
        if (row.isEmpty())
            return;
        if (anyRow)
            y += m_verticalSpacing;
        anyRow = true;
        if (apply) {
            int x = area.left() + (m_centered ? qMax(0, (area.width() - rowWidth) / 2) : 0);
            for (const Placed& p : std::as_const(row)) {
                p.item->setGeometry(QRect(QPoint(x, y + (rowHeight - p.size.height()) / 2), p.size));
                x += p.size.width() + m_horizontalSpacing;
            }
        }
        y += rowHeight;
        row.clear();
        rowWidth = rowHeight = 0;
    };

    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint().boundedTo(item->maximumSize()).expandedTo(item->minimumSize());
        const int needed = row.isEmpty() ? size.width() : rowWidth + m_horizontalSpacing + size.width();
        if (!row.isEmpty() && needed > area.width())
            flush();
        rowWidth = row.isEmpty() ? size.width() : rowWidth + m_horizontalSpacing + size.width();
        rowHeight = qMax(rowHeight, size.height());
        row.append({item, size});
    }
    flush();
    return (anyRow ? y - area.top() : 0) + m.top() + m.bottom();
}

} // namespace orvo
