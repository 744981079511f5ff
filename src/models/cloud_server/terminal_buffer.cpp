#include "models/cloud_server/terminal_buffer.h"

#include <vterm.h>

#include <QVarLengthArray>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace orvo {

namespace {

TerminalColor colorOf(const VTermScreen* screen, VTermColor color, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&color) : VTERM_COLOR_IS_DEFAULT_BG(&color))
        return {};
    if (VTERM_COLOR_IS_INDEXED(&color) && color.indexed.idx < 16)
        return {TerminalColor::Kind::Ansi, color.indexed.idx, 0};
    vterm_screen_convert_color_to_rgb(screen, &color);
    return {TerminalColor::Kind::Rgb, 0, qRgb(color.rgb.red, color.rgb.green, color.rgb.blue)};
}

TerminalAttributes attributesOf(const VTermScreen* screen, const VTermScreenCell& cell) {
    TerminalAttributes a;
    a.foreground = colorOf(screen, cell.fg, true);
    a.background = colorOf(screen, cell.bg, false);
    a.bold = cell.attrs.bold;
    a.italic = cell.attrs.italic;
    a.underline = cell.attrs.underline != VTERM_UNDERLINE_OFF;
    a.reverse = cell.attrs.reverse;
    a.strike = cell.attrs.strike;
    return a;
}

// A blank cell that shows nothing but the background: left out at the end of a line.
bool isPlainBlank(const VTermScreenCell& cell) {
    return (cell.chars[0] == 0 || cell.chars[0] == U' ') && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) &&
           !cell.attrs.reverse && cell.attrs.underline == VTERM_UNDERLINE_OFF && !cell.attrs.strike;
}

QString textOf(const VTermScreenCell& cell) {
    if (cell.chars[0] == 0)
        return QStringLiteral(" ");
    int count = 0;
    while (count < VTERM_MAX_CHARS_PER_CELL && cell.chars[count] != 0)
        ++count;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(cell.chars), count);
}

void vtermColorOf(const TerminalColor& color, const VTermColor& fallback, VTermColor* out) {
    switch (color.kind) {
    case TerminalColor::Kind::Default:
        *out = fallback;
        break;
    case TerminalColor::Kind::Ansi:
        vterm_color_indexed(out, color.index);
        break;
    case TerminalColor::Kind::Rgb:
        vterm_color_rgb(out, quint8(qRed(color.rgb)), quint8(qGreen(color.rgb)), quint8(qBlue(color.rgb)));
        break;
    }
}

// The size of write copy kept for the next write: a few console lines.
constexpr qsizetype kKeptInputBytes = 64 * 1024;

constexpr char kPrimeRepeat[] = " \r";

void discardOutput(const char*, size_t, void*) {
    // Replies to status and cursor queries go nowhere: the output is not ours to answer.
}

} // namespace

struct TerminalCallbacks {
    static TerminalBuffer& self(void* user) { return *static_cast<TerminalBuffer*>(user); }

    static int damage(VTermRect, void* user) {
        self(user).m_damaged = true;
        return 1;
    }
    static int moveRect(VTermRect, VTermRect, void* user) {
        self(user).m_damaged = true;
        return 1;
    }
    static int moveCursor(VTermPos, VTermPos, int, void* user) {
        self(user).m_damaged = true;
        return 1;
    }
    // Only the cursor's visibility is taken; titles, the alternate screen and the rest do nothing.
    static int setTermProp(VTermProp prop, VTermValue* value, void* user) {
        if (prop == VTERM_PROP_CURSORVISIBLE) {
            self(user).m_cursorVisible = value->boolean;
            self(user).m_damaged = true;
        }
        return 1;
    }
    static int bell(void*) { return 1; }

    static int pushLine(int cols, const VTermScreenCell* cells, void* user) {
        TerminalBuffer& b = self(user);
        b.m_scrollback.push_back(lineOfCells(b.m_screen, cells, cols));
        while (b.m_scrollback.size() > size_t(TerminalBuffer::kScrollbackLimit)) {
            b.m_scrollback.pop_front();
            ++b.m_droppedLines;
        }
        b.m_damaged = true;
        return 1;
    }

    static int popLine(int cols, VTermScreenCell* cells, void* user) {
        TerminalBuffer& b = self(user);
        if (b.m_scrollback.empty())
            return 0;
        cellsOfLine(b, b.m_scrollback.back(), cells, cols);
        b.m_scrollback.pop_back();
        b.m_damaged = true;
        return 1;
    }

    // Runs straight from the cells: each run's attributes are read once, and its text is cut
    // from one buffer of the line's characters, so no cell costs an allocation of its own.
    static TerminalLine lineOfCells(const VTermScreen* screen, const VTermScreenCell* cells, int count) {
        int end = count;
        while (end > 0 && isPlainBlank(cells[end - 1]))
            --end;
        TerminalLine line;
        QVarLengthArray<char16_t, 512> units;
        qsizetype runStart = 0;                   // the current run's first unit
        const VTermScreenCell* runCell = nullptr; // a cell of the current run's look
        auto closeRun = [&] {
            if (runCell)
                line.runs.last().text = QString(reinterpret_cast<const QChar*>(units.constData() + runStart),
                                                units.size() - runStart);
        };
        for (int col = 0; col < end;) {
            const VTermScreenCell& cell = cells[col];
            const int width = std::clamp(int(cell.width), 1, 2);
            col += width;
            const bool oneUnit =
                cell.chars[0] < 0xD800 || (cell.chars[0] >= 0xE000 && cell.chars[0] < 0x10000);
            const bool simple = oneUnit && (cell.chars[0] == 0 || cell.chars[1] == 0);
            if (runCell && simple) {
                TerminalRun& run = line.runs.last();
                const bool joins = run.cellWidth == width && run.cells == units.size() - runStart &&
                                   (sameLook(*runCell, cell) || run.attributes == attributesOf(screen, cell));
                if (joins) {
                    units.append(cell.chars[0] == 0 ? u' ' : char16_t(cell.chars[0]));
                    ++run.cells;
                    continue;
                }
            }
            closeRun();
            runStart = units.size();
            const QString text = textOf(cell);
            units.append(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
            line.runs.append(TerminalRun{QString(), attributesOf(screen, cell), 1, width});
            runCell = &cell;
        }
        closeRun();
        return line;
    }

    // Cells whose attributes and colours are the same, as the emulator holds them.
    static bool sameLook(const VTermScreenCell& a, const VTermScreenCell& b) {
        return a.attrs.bold == b.attrs.bold && a.attrs.italic == b.attrs.italic &&
               a.attrs.underline == b.attrs.underline && a.attrs.reverse == b.attrs.reverse &&
               a.attrs.strike == b.attrs.strike && sameColor(a.fg, b.fg) && sameColor(a.bg, b.bg);
    }
    static bool sameColor(const VTermColor& a, const VTermColor& b) {
        if (a.type != b.type)
            return false;
        if (VTERM_COLOR_IS_INDEXED(&a))
            return a.indexed.idx == b.indexed.idx;
        return a.rgb.red == b.rgb.red && a.rgb.green == b.rgb.green && a.rgb.blue == b.rgb.blue;
    }

    static void cellsOfLine(const TerminalBuffer& b, const TerminalLine& line, VTermScreenCell* cells,
                            int count) {
        VTermColor defaultFg, defaultBg;
        vterm_state_get_default_colors(vterm_obtain_state(b.m_vterm), &defaultFg, &defaultBg);
        for (int col = 0; col < count; ++col) {
            std::memset(&cells[col], 0, sizeof(VTermScreenCell));
            cells[col].width = 1;
            cells[col].fg = defaultFg;
            cells[col].bg = defaultBg;
        }
        int col = 0;
        for (const TerminalRun& run : line.runs) {
            for (int i = 0; i < run.cells && col + run.cellWidth <= count; ++i, col += run.cellWidth) {
                VTermScreenCell& cell = cells[col];
                const QString text = run.cells == 1 ? run.text : QString(run.text.at(i));
                const QList<uint> ucs = text.toUcs4();
                for (int k = 0; k < ucs.size() && k < VTERM_MAX_CHARS_PER_CELL - 1; ++k)
                    cell.chars[k] = ucs.at(k) == U' ' && ucs.size() == 1 ? 0 : ucs.at(k);
                cell.width = char(run.cellWidth);
                const TerminalAttributes& a = run.attributes;
                cell.attrs.bold = a.bold;
                cell.attrs.italic = a.italic;
                cell.attrs.underline = a.underline ? VTERM_UNDERLINE_SINGLE : VTERM_UNDERLINE_OFF;
                cell.attrs.reverse = a.reverse;
                cell.attrs.strike = a.strike;
                vtermColorOf(a.foreground, defaultFg, &cell.fg);
                vtermColorOf(a.background, defaultBg, &cell.bg);
                // The cell a wide character covers is marked as its continuation.
                if (run.cellWidth == 2)
                    cells[col + 1].chars[0] = uint32_t(-1);
            }
        }
    }

    static constexpr VTermScreenCallbacks kScreen = {
        &damage, &moveRect, &moveCursor, &setTermProp, &bell, nullptr, &pushLine, &popLine,
    };
};

TerminalBuffer::TerminalBuffer(QObject* parent) : QObject(parent) {
    m_vterm = vterm_new(m_rows, m_columns);
    vterm_set_utf8(m_vterm, 1);
    vterm_output_set_callback(m_vterm, &discardOutput, nullptr);
    m_screen = vterm_obtain_screen(m_vterm);
    vterm_screen_set_callbacks(m_screen, &TerminalCallbacks::kScreen, this);
    vterm_screen_set_damage_merge(m_screen, VTERM_DAMAGE_SCROLL);
    vterm_screen_reset(m_screen, 1);
    // The emulator's repeat sequence (CSI b) repeats the last character printed, stepping by its
    // width; before any character that width is 0 and the emulator loops for good. A blank
    // printed where the cursor stands, which then returns, gives it a width from the start.
    vterm_input_write(m_vterm, kPrimeRepeat, std::strlen(kPrimeRepeat));
    vterm_screen_flush_damage(m_screen);
    m_damaged = false;
}

TerminalBuffer::~TerminalBuffer() {
    vterm_free(m_vterm);
}

void TerminalBuffer::write(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return;
    // The emulator's reader of string sequences can look up to 32 bytes past what it is given
    // until a NUL stops it: it always gets a terminated copy, whatever the view points into.
    // The copy reuses one buffer, whose end QByteArray keeps NUL-terminated.
    m_guard.filter(bytes, m_input);
    vterm_input_write(m_vterm, m_input.constData(), size_t(m_input.size()));
    if (m_input.capacity() > kKeptInputBytes)
        m_input = QByteArray(); // one huge write does not keep its copy alive
    vterm_screen_flush_damage(m_screen);
    if (std::exchange(m_damaged, false))
        emit changed();
}

void TerminalBuffer::clearScrollback() {
    m_droppedLines += qint64(m_scrollback.size());
    m_scrollback.clear();
    emit changed();
}

void TerminalBuffer::resize(int rows, int columns) {
    rows = std::max(rows, 1);
    columns = std::max(columns, 2);
    if (rows == m_rows && columns == m_columns)
        return;
    m_rows = rows;
    m_columns = columns;
    vterm_set_size(m_vterm, rows, columns);
    vterm_screen_flush_damage(m_screen);
    m_damaged = false;
    emit changed();
}

TerminalLine TerminalBuffer::line(int index) const {
    if (index < 0 || index >= lineCount())
        return {};
    if (index < scrollbackCount())
        return m_scrollback[size_t(index)];
    const int row = index - scrollbackCount();
    std::vector<VTermScreenCell> cells(static_cast<size_t>(m_columns));
    for (int col = 0; col < m_columns; ++col)
        vterm_screen_get_cell(m_screen, VTermPos{row, col}, &cells[size_t(col)]);
    return TerminalCallbacks::lineOfCells(m_screen, cells.data(), m_columns);
}

int TerminalBuffer::cursorRow() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(m_vterm), &pos);
    return pos.row;
}

int TerminalBuffer::cursorColumn() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(m_vterm), &pos);
    return pos.col;
}

} // namespace orvo
