// A hosted server's console output, as the daemon sends it: arbitrary bytes written as lines and
// raw into its terminal. Nothing may change the screen's size, the scrollback stays within its
// limit, the cursor stays on the screen, and every line reads back.
#include "fuzz_support.h"

#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/terminal_buffer.h"
#include "models/cloud_server/terminal_controller.h"

using namespace orvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytes(data, size);
    CloudServer server;
    for (const QByteArray& line : input.split('\n'))
        server.addConsoleMessage(QString::fromUtf8(line));
    TerminalBuffer& terminal = *server.terminal();
    terminal.write(input);
    fuzz::expect(terminal.rows() == TerminalBuffer::kDefaultRows &&
                     terminal.columns() == TerminalBuffer::kDefaultColumns,
                 "the output changed the screen's size");
    fuzz::expect(terminal.scrollbackCount() <= TerminalBuffer::kScrollbackLimit,
                 "the scrollback grew past its limit");
    fuzz::expect(terminal.cursorRow() >= 0 && terminal.cursorRow() < terminal.rows() &&
                     terminal.cursorColumn() >= 0 && terminal.cursorColumn() <= terminal.columns(),
                 "the cursor left the screen");
    for (int i = 0; i < terminal.lineCount(); ++i)
        fuzz::expect(terminal.line(i).columns() <= terminal.columns(), "a line is wider than the screen");
    // Lines move between the ring and the screen as a view grows and shrinks.
    terminal.resize(40, 100);
    terminal.resize(10, 30);
    TerminalController& selection = *server.terminalController();
    selection.startSelection({terminal.firstLineNumber(), 0});
    selection.extendSelection({terminal.firstLineNumber() + terminal.lineCount(), 0});
    selection.selectedText(terminal);
    return 0;
}
