// A text frame of a hosted server's daemon connection: decoded and applied to the server's record
// as an authenticated connection does, without a socket. The daemon token never reaches a
// diagnostic or console line, even when the frame carries it, and every status keeps its title.
#include "fuzz_support.h"

#include "foundation/diag.h"
#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/daemon_frame.h"
#include "models/cloud_server/terminal_buffer.h"

using namespace orvo;

namespace {

// The seeds carry it inside frames of every kind.
const QString kToken = QStringLiteral("DAEMON-TOKEN-5eed");

void expectNoToken(const QString& text, const char* where) {
    fuzz::expect(!text.contains(kToken), where, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString message = QString::fromUtf8(fuzz::bytes(data, size));
    const QStringList secrets{kToken};
    QStringList lines;
    DiagSink previous = setDiagSink([&lines](const QString& line) { lines << line; });
    // Half of the inputs meet a record that the list marks as installing.
    Json listed = Json{{"id", "s1"}, {"name", "fuzz"}, {"state", "normal"}};
    if (size % 2)
        listed["installStatus"] = "installing";
    CloudServer record = CloudServer::fromJson(listed);
    if (const std::optional<DaemonFrame> frame = DaemonFrame::decode(message, secrets)) {
        frame->applyTo(record, secrets);
        // The same event again, on the state the first one left.
        frame->applyTo(record, secrets);
        fuzz::expect(!DaemonFrame::encode(frame->event, frame->args).isEmpty(),
                     "a decoded frame does not encode");
    }
    setDiagSink(std::move(previous));

    for (const QString& line : lines)
        expectNoToken(line, "a diagnostic line shows the token");
    if (const TerminalBuffer* terminal = record.terminal())
        for (int i = 0; i < terminal->lineCount(); ++i)
            expectNoToken(terminal->line(i).text(), "a console line shows the token");
    fuzz::expect(record.runningStatus.has_value() == record.runningStatusTitle.has_value() &&
                     record.runningStatus.has_value() == record.runningStatusColor.has_value(),
                 "a running state without its title or colour");
    fuzz::expect(!record.statusTitle || record.status, "a panel title without a panel status");
    return 0;
}
