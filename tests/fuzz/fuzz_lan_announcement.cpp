// A datagram from the LAN as the broadcast relay reads it: decoded strictly as UTF-8, searched
// for a LAN-world announcement, and turned into the room chat line. Checked besides the
// sanitizers: only the announcing game finds anything; an announcement's port is a port number
// and its world name has no line end; its chat line is always the same text, valid JSON of the
// five inserts carrying the world name and the address, and a rich-text document.
#include "fuzz_support.h"

#include "foundation/delta/delta_document.h"
#include "foundation/json.h"
#include "models/game/game_packet_parse_result.h"

using namespace orvo;

namespace {

const QString kHost = QStringLiteral("10.1.53.7");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = formatPacketData(fuzz::bytes(data, size));
    fuzz::expect(!GamePacketParseResult::parse(QStringLiteral("2"), text, kHost),
                 "a game that announces nothing found an announcement", text);

    const std::optional<GamePacketParseResult> result =
        GamePacketParseResult::parse(QStringLiteral("1"), text, kHost);
    if (!result)
        return 0;
    fuzz::expect(result->port >= 1 && result->port <= 65535, "an announcement's port is no port number",
                 text);
    for (QChar lineEnd : {QChar(u'\n'), QChar(u'\r'), QChar(0x2028), QChar(0x2029)})
        fuzz::expect(!result->worldName.contains(lineEnd), "a world name spans lines", text);

    const QString content = result->chatContent();
    fuzz::expect(content == result->chatContent(), "one announcement gives two chat lines", content);
    Json ops;
    try {
        ops = parseJson(content);
    } catch (const JsonError& e) {
        fuzz::fuzzFailure("the chat line is no JSON",
                          content + QStringLiteral("\n") + QString::fromUtf8(e.what()));
    }
    fuzz::expect(ops.is_array() && ops.size() == 5, "the chat line is not five inserts", content);
    fuzz::expect(toQString(ops[1].at("insert")) == result->worldName, "the chat line changed the world name",
                 content);
    fuzz::expect(toQString(ops[3].at("insert")) == kHost + QLatin1Char(':') + QString::number(result->port),
                 "the chat line changed the address", content);
    fuzz::expect(DeltaDocument::isDocument(content), "the chat line is no rich-text document", content);
    return 0;
}
