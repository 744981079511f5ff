#include "services/cloud_server/upload_task.h"

#include <cmath>

namespace orvo {

qint64 UploadStats::update(const QDateTime& now, qint64 sentBytes) {
    const qint64 elapsedMs = time.msecsTo(now);
    const qint64 delta = sentBytes - bytes;
    time = now;
    bytes = sentBytes;
    if (elapsedMs < 100 || delta <= 0)
        return speed;
    const auto rate = qint64(std::llround(double(delta) / (double(elapsedMs) / 1000.0)));
    speed = speed <= 0 ? rate : (2 * speed + rate) / 3;
    return speed;
}

} // namespace orvo
