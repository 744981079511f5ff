#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvo {

// A LAN-world announcement recognised in a game's datagram, with the address under which the
// room reaches that world.
struct GamePacketParseResult {
    QString worldName;
    QString host; // this machine's address on the room's virtual LAN
    int port = 0;

    // The announcement in `text` for the game `gameId`; only the game "1" announces one: its
    // world name between "[MOTD]" and "[/MOTD]" (trimmed), its port between "[AD]" and "[/AD]",
    // each within one line. Nothing when a marker pair is missing or the port is no port number.
    static std::optional<GamePacketParseResult> parse(const QString& gameId, const QString& text,
                                                      const QString& host);

    // The room chat line telling the members where the world is: the compact JSON text of a
    // rich-text delta operation list, always the same text for the same announcement.
    QString chatContent() const;
};

// A datagram as text: strictly UTF-8. Bytes that are not valid UTF-8 give
// texts::kLanPacketFormatError followed by the reason, which holds no announcement.
QString formatPacketData(const QByteArray& data);

} // namespace orvo
