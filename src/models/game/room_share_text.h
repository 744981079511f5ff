#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace orvo {

// The readable message that shares a game room through the clipboard. Its last line is a marker
// "::roomshare:" + share code + ":" + a four-character suffix + "::"; the suffix tells one share
// from the next, so a client can remember the share it has handled.
namespace room_share_text {

inline const QString kMarker = QStringLiteral("::roomshare:");
// A share text is a few hundred bytes; a clipboard check never looks past this many bytes.
inline constexpr qsizetype kInspectedBytes = 64 * 1024;

// The share slogans, one picked at random for each share.
const QStringList& slogans();

struct RoomFields {
    QString gameRoomName;
    qint64 joinUserTotal = 0;
    qint64 maxHeadcount = 0;
    QString roomNo;
    QString roomShareCode;
};

// The whole message, lines joined by "\n", with no line end after the marker.
QString build(const QString& slogan, const RoomFields& room, const QString& suffix, const QString& webHost);

struct Invite {
    QString shareCode;
    QString suffix;
    bool operator==(const Invite&) const = default;
};

// What reading a text gave: the invite, or the warnings to show instead (in order).
struct Parsed {
    std::optional<Invite> invite;
    QStringList warnings;
};

// Reads the marker of the first line that holds one. Only a text that holds the marker at all is
// meant to be given; one without it gives no invite and the warning of a missing marker line.
Parsed parse(const QString& text);

// The part of a clipboard text that a check looks at: at most kInspectedBytes of UTF-8, cut at a
// character boundary.
QString inspectedPart(const QString& text);

} // namespace room_share_text

} // namespace orvo
