#pragma once

#include <QString>

namespace orvo {

class CloudServer;

// One use row of the server information card: the share for the bar (not clamped: the bar
// clamps), the used text and the limit text.
struct ResourceUsageInfo {
    double percentage = 0;
    QString used;
    QString limit;

    // CPU in percent of one core against the "cpu" limit; memory and disk bytes against their MB
    // limits. A limit below 1 or a figure not yet received gives 0.
    static ResourceUsageInfo cpu(const CloudServer& server);
    static ResourceUsageInfo memory(const CloudServer& server);
    static ResourceUsageInfo disk(const CloudServer& server);
    // "150% 表示 1.5 核心，…"
    static QString cpuTooltip(const CloudServer& server);
};

} // namespace orvo
