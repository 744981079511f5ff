#pragma once

#include "models/game/game_room_user.h"

#include <QColor>
#include <QString>
#include <optional>

namespace orvo {

// How a room's views rate a member's latency to the owner. Every negative value, like an absent
// one, means the member is not connected.
enum class LatencyLevel { Offline, Good, Fair, Poor };

LatencyLevel latencyLevel(std::optional<qint64> latency);
QString latencyLevelText(LatencyLevel level);
QColor latencyLevelColor(LatencyLevel level);

// The latency cell: "离线", or the milliseconds followed by "ms".
QString latencyCellText(std::optional<qint64> latency);
// The amber relay mark after the latency: a member that is not the owner, reaches the owner
// through a relay, and has a latency.
bool showsRelayMark(const GameRoomUser& member);

// What the latency panel shows for one member.
struct LatencyPanelLines {
    LatencyLevel level = LatencyLevel::Offline;
    QString value;            // "42 ms", or "未连接"
    bool cannotReach = false; // the error line
    bool relayed = false;     // the relay line
    bool legend = false;      // the level and mode explanations
};
LatencyPanelLines latencyPanelLines(std::optional<qint64> latency, bool isDirectMode, bool isRoomKing);

// The card view's cells per row at `width`: as many 260-wide cells with their 16 gap as fit,
// never fewer than one (a narrow view, or one not laid out yet, still shows its cards).
int playerCardColumns(int width);

} // namespace orvo
