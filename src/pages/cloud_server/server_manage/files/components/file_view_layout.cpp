#include "pages/cloud_server/server_manage/files/components/file_view_layout.h"

#include <algorithm>

namespace orvo {

FileListLayout::FileListLayout(int width, int shownCount, bool hasNote)
    : m_width(std::max(0, width)), m_count(std::max(0, shownCount)), m_hasNote(hasNote) {}

std::array<QRect, 4> FileListLayout::columns(const QRect& row) const {
    constexpr int kParts[4] = {5, 2, 2, 3};
    constexpr int kTotal = 12;
    std::array<QRect, 4> out;
    int left = row.left();
    int before = 0;
    for (int i = 0; i < 4; ++i) {
        before += kParts[i];
        const int right = row.left() + row.width() * before / kTotal;
        out[i] = QRect(left, row.top(), right - left, row.height());
        left = right;
    }
    return out;
}

QRect FileListLayout::noteRect() const {
    return m_hasNote ? QRect(0, kHeaderHeight + m_count * kRowHeight, m_width, kNoteHeight) : QRect();
}

int FileListLayout::contentHeight() const {
    const int bottom = kHeaderHeight + m_count * kRowHeight + (m_hasNote ? kNoteHeight : 0);
    return std::max(kMinContentHeight, bottom);
}

int FileListLayout::rowAt(const QPoint& point) const {
    if (point.x() < 0 || point.x() >= m_width || point.y() < kHeaderHeight)
        return -1;
    const int row = (point.y() - kHeaderHeight) / kRowHeight;
    return row < m_count ? row : -1;
}

std::pair<int, int> FileListLayout::rowsBetween(int top, int bottom) const {
    const int first = std::clamp((top - kHeaderHeight) / kRowHeight, 0, m_count);
    const int last = std::clamp((bottom - kHeaderHeight + kRowHeight - 1) / kRowHeight, first, m_count);
    return {first, last};
}

FileGridLayout::FileGridLayout(int width, int shownCount, bool hasNote)
    : m_width(std::max(0, width)), m_count(std::max(0, shownCount)), m_hasNote(hasNote),
      m_columns(std::max(1, (m_width - 2 * kMargin + kSpacing) / (kTile + kSpacing))) {}

QRect FileGridLayout::tileRect(int index) const {
    const int column = index % m_columns;
    const int run = index / m_columns;
    return QRect(kMargin + column * (kTile + kSpacing), kMargin + run * (kTile + kRunSpacing), kTile, kTile);
}

int FileGridLayout::entriesBottom() const {
    return m_count == 0 ? kMargin : tileRect(m_count - 1).bottom() + 1;
}

QRect FileGridLayout::noteRect() const {
    return m_hasNote ? QRect(0, entriesBottom() + kRunSpacing, m_width, kNoteHeight) : QRect();
}

int FileGridLayout::contentHeight() const {
    const int bottom = m_hasNote ? noteRect().bottom() + 1 : entriesBottom() + kMargin;
    return std::max(kMinContentHeight, bottom);
}

int FileGridLayout::tileAt(const QPoint& point) const {
    const int x = point.x() - kMargin;
    const int y = point.y() - kMargin;
    if (x < 0 || y < 0)
        return -1;
    const int column = x / (kTile + kSpacing);
    const int run = y / (kTile + kRunSpacing);
    if (column >= m_columns || x % (kTile + kSpacing) >= kTile || y % (kTile + kRunSpacing) >= kTile)
        return -1;
    const int index = run * m_columns + column;
    return index < m_count ? index : -1;
}

std::pair<int, int> FileGridLayout::tilesBetween(int top, int bottom) const {
    const int step = kTile + kRunSpacing;
    const int firstRun = std::max(0, (top - kMargin) / step);
    const int lastRun = std::max(firstRun, (bottom - kMargin + step - 1) / step);
    return {std::clamp(firstRun * m_columns, 0, m_count), std::clamp(lastRun * m_columns, 0, m_count)};
}

} // namespace orvo
