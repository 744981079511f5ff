#include "widgets/game/player_latency.h"

#include "widgets/game/game_colors.h"
#include "widgets/game/player_texts.h"

#include <algorithm>

namespace orvo {

namespace t = player_texts;

namespace {

constexpr int kCardWidth = 260;
constexpr int kCardGap = 16;

bool connected(std::optional<qint64> latency) {
    return latency && *latency >= 0;
}

} // namespace

LatencyLevel latencyLevel(std::optional<qint64> latency) {
    if (!connected(latency))
        return LatencyLevel::Offline;
    if (*latency < 50)
        return LatencyLevel::Good;
    if (*latency < 100)
        return LatencyLevel::Fair;
    return LatencyLevel::Poor;
}

QString latencyLevelText(LatencyLevel level) {
    switch (level) {
    case LatencyLevel::Good:
        return t::kGood;
    case LatencyLevel::Fair:
        return t::kFair;
    case LatencyLevel::Poor:
        return t::kPoor;
    case LatencyLevel::Offline:
        break;
    }
    return t::kOffline;
}

QColor latencyLevelColor(LatencyLevel level) {
    switch (level) {
    case LatencyLevel::Good:
        return game_colors::kGood;
    case LatencyLevel::Fair:
        return game_colors::kFair;
    case LatencyLevel::Poor:
        return game_colors::kPoor;
    case LatencyLevel::Offline:
        break;
    }
    return game_colors::kOffline;
}

QString latencyCellText(std::optional<qint64> latency) {
    return connected(latency) ? QString::number(*latency) + t::kMs : t::kOffline;
}

bool showsRelayMark(const GameRoomUser& member) {
    return !member.isOwner() && !member.isDirectMode && connected(member.latency);
}

LatencyPanelLines latencyPanelLines(std::optional<qint64> latency, bool isDirectMode, bool isRoomKing) {
    LatencyPanelLines lines;
    lines.level = latencyLevel(latency);
    const bool on = connected(latency);
    lines.value = on ? QString::number(*latency) + t::kPanelMs : t::kNotConnected;
    lines.cannotReach = !on;
    lines.relayed = on && !isDirectMode && !isRoomKing;
    lines.legend = on;
    return lines;
}

int playerCardColumns(int width) {
    return std::max(1, width / (kCardWidth + kCardGap));
}

} // namespace orvo
