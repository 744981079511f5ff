#pragma once

#include <QPoint>
#include <QRect>
#include <array>

namespace orvo {

// The geometry of the list view in content coordinates (y from the top of the scrolled content):
// a header row, one row per shown entry, the note after the last when there is one; the content
// fills at least kMinContentHeight so blank space below the entries belongs to the view.
class FileListLayout {
public:
    static constexpr int kHeaderHeight = 40;
    static constexpr int kRowHeight = 40;
    static constexpr int kNoteHeight = 40;
    static constexpr int kMinContentHeight = 600;

    FileListLayout(int width, int shownCount, bool hasNote);

    QRect headerRect() const { return QRect(0, 0, m_width, kHeaderHeight); }
    QRect rowRect(int row) const { return QRect(0, kHeaderHeight + row * kRowHeight, m_width, kRowHeight); }
    // Name, size, kind and date columns at 5 : 2 : 2 : 3 of `row`'s width.
    std::array<QRect, 4> columns(const QRect& row) const;
    // Empty without a note.
    QRect noteRect() const;
    int contentHeight() const;
    // The shown entry at a content point; -1 for the header, the note or blank space.
    int rowAt(const QPoint& point) const;
    // Every second shown row, starting with the second, is striped.
    static bool isStriped(int row) { return row % 2 == 1; }
    // The rows that meet content rows [top, bottom): first and one past the last.
    std::pair<int, int> rowsBetween(int top, int bottom) const;

private:
    int m_width;
    int m_count;
    bool m_hasNote;
};

// The geometry of the grid view in content coordinates: square tiles flowed left to right, wrapped
// into runs, the full-width note after the last run.
class FileGridLayout {
public:
    static constexpr int kTile = 80;
    static constexpr int kSpacing = 4;    // between tiles of a run
    static constexpr int kRunSpacing = 8; // between runs
    static constexpr int kMargin = 8;
    static constexpr int kNoteHeight = 40;
    static constexpr int kMinContentHeight = 600;

    FileGridLayout(int width, int shownCount, bool hasNote);

    int columnCount() const { return m_columns; }
    int runCount() const { return (m_count + m_columns - 1) / m_columns; }
    QRect tileRect(int index) const;
    QRect noteRect() const;
    int contentHeight() const;
    int tileAt(const QPoint& point) const;
    // The tiles that meet content rows [top, bottom): first and one past the last.
    std::pair<int, int> tilesBetween(int top, int bottom) const;

private:
    int entriesBottom() const;

    int m_width;
    int m_count;
    bool m_hasNote;
    int m_columns;
};

} // namespace orvo
