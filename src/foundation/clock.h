#pragma once

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <chrono>

namespace orvo {

// Time and waiting, injectable so that tests run retries and countdowns without real pauses.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual QCoro::Task<> sleep(std::chrono::milliseconds duration) = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    QCoro::Task<> sleep(std::chrono::milliseconds duration) override;
};

} // namespace orvo
