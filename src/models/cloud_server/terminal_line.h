#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <climits>

namespace orvo {

// A colour of terminal text: the scheme's default, one of the sixteen ANSI colours (which the
// view's scheme gives), or a fixed RGB value (the 256-colour cube and true colour).
struct TerminalColor {
    enum class Kind : quint8 { Default, Ansi, Rgb };
    Kind kind = Kind::Default;
    quint8 index = 0;
    QRgb rgb = 0;

    bool operator==(const TerminalColor&) const = default;
};

struct TerminalAttributes {
    TerminalColor foreground;
    TerminalColor background;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool reverse = false;
    bool strike = false;

    bool operator==(const TerminalAttributes&) const = default;
};

// Consecutive cells of equal attributes and equal width. In a run of more than one cell every
// cell is one UTF-16 unit; a cell of more (a surrogate pair, combining marks) is a run alone.
struct TerminalRun {
    QString text;
    TerminalAttributes attributes;
    int cells = 0;
    int cellWidth = 1; // 2 for a wide (CJK) character

    int columns() const { return cells * cellWidth; }
};

// One line of the terminal as compact runs; trailing blank cells are left out.
struct TerminalLine {
    QList<TerminalRun> runs;

    int columns() const;
    // The text of the cells that start in [fromColumn, toColumn), trailing blanks dropped.
    QString text(int fromColumn = 0, int toColumn = INT_MAX) const;
    // Adds one cell, joining the last run where it can.
    void append(const QString& cellText, const TerminalAttributes& attributes, int cellWidth);
};

} // namespace orvo
