#include "pages/cloud_server/server_manage/resource_usage_info.h"

#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_manage/texts.h"
#include "utils/file_size_formatter.h"

#include <optional>

namespace orvo {

namespace t = server_manage_texts;

namespace {

ResourceUsageInfo bytesUsage(const std::optional<qint64>& bytes, qint64 limitMb) {
    ResourceUsageInfo info;
    info.used = bytes ? FileSizeFormatter::formatBytes(*bytes) : QStringLiteral("0 MB");
    info.limit = FileSizeFormatter::formatMB(limitMb);
    if (bytes && limitMb >= 1)
        info.percentage = double(*bytes) / double(FileSizeFormatter::mbToBytes(limitMb)) * 100.0;
    return info;
}

} // namespace

ResourceUsageInfo ResourceUsageInfo::cpu(const CloudServer& server) {
    const double live = server.liveCpu.value_or(0);
    ResourceUsageInfo info;
    info.used = FileSizeFormatter::formatNumber(live) + u'%';
    info.limit = FileSizeFormatter::formatNumber(double(server.cpu)) + u'%';
    if (server.cpu >= 1)
        info.percentage = live / double(server.cpu) * 100.0;
    return info;
}

ResourceUsageInfo ResourceUsageInfo::memory(const CloudServer& server) {
    return bytesUsage(server.liveMemoryBytes, server.memory);
}

ResourceUsageInfo ResourceUsageInfo::disk(const CloudServer& server) {
    return bytesUsage(server.liveDiskBytes, server.disk);
}

QString ResourceUsageInfo::cpuTooltip(const CloudServer& server) {
    return QString::number(server.cpu) + t::kCpuTipMeans +
           FileSizeFormatter::formatNumber(double(server.cpu) / 100.0) + t::kCpuTipCores;
}

} // namespace orvo
