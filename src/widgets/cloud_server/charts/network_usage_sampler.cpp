#include "widgets/cloud_server/charts/network_usage_sampler.h"

#include <algorithm>
#include <cstdlib>

namespace orvo {

namespace {

constexpr qint64 kKiB = 1024;
constexpr qint64 kMiB = 1048576;
constexpr qint64 kGiB = 1073741824;

QString rateText(qint64 figure, const NetworkUnit& unit) {
    return QString::number(double(figure) / unit.divisor, 'f', 2) + u' ' + unit.text;
}

} // namespace

NetworkUnit NetworkUsageSampler::determineUnitAndDivisor(qint64 larger) {
    if (larger >= kGiB)
        return {QStringLiteral("GB/s"), double(kGiB)};
    if (larger >= kMiB)
        return {QStringLiteral("MB/s"), double(kMiB)};
    if (larger < kKiB)
        return {QStringLiteral("B/s"), 1};
    return {QStringLiteral("KB/s"), double(kKiB)};
}

bool NetworkUsageSampler::offer(qint64 upload, qint64 download) {
    if (!m_gate.isOpen())
        return false;
    if (m_lastUpload && std::llabs(upload - *m_lastUpload) < kMinimumChange &&
        std::llabs(download - *m_lastDownload) < kMinimumChange)
        return false;
    m_gate.accept();
    m_lastUpload = upload;
    m_lastDownload = download;
    m_upload.push(double(upload));
    m_download.push(double(download));
    m_unit = determineUnitAndDivisor(std::max(upload, download));
    m_uploadText = rateText(upload, m_unit);
    m_downloadText = rateText(download, m_unit);
    return true;
}

double NetworkUsageSampler::maxValue() const {
    const double top = std::max(m_upload.maxValue(), m_download.maxValue()) / m_unit.divisor;
    return std::max(top * 1.2, kMinimumMaximum);
}

} // namespace orvo
