#include "utils/date_formatter.h"

#include "app/app_context.h"
#include "foundation/clock.h"
#include "foundation/iso_time.h"
#include "utils/texts.h"

namespace orvo {

namespace {

constexpr qint64 kMinuteMs = 60'000;
constexpr qint64 kHourMs = 3'600'000;
constexpr qint64 kDayMs = 86'400'000;

// "刚刚" / minutes / hours for a difference in milliseconds; cuts toward zero, so a time in the
// future reads as "刚刚".
QString shortAgo(qint64 diffMs) {
    if (diffMs >= kHourMs)
        return QString::number(diffMs / kHourMs) + QString::fromUtf8(utils_texts::kHoursAgo);
    if (diffMs < kMinuteMs)
        return QString::fromUtf8(utils_texts::kJustNow);
    return QString::number(diffMs / kMinuteMs) + QString::fromUtf8(utils_texts::kMinutesAgo);
}

// Non-negative remainder, as the duration parts need.
qint64 mod(qint64 a, qint64 b) {
    const qint64 r = a % b;
    return r < 0 ? r + b : r;
}

} // namespace

QDateTime DateFormatter::now() {
    if (AppContext::hasCurrent())
        if (Clock* clock = AppContext::current().find<Clock>())
            return clock->now().toLocalTime();
    return QDateTime::currentDateTime();
}

QString DateFormatter::getTimelineDate(const QDateTime& time) {
    return getTimelineDate(time, now());
}

QString DateFormatter::getTimelineDate(const QDateTime& time, const QDateTime& nowTime) {
    const QDateTime t = time.toLocalTime();
    const QDateTime n = nowTime.toLocalTime();
    const QDate today = n.date();
    const QDate day = t.date();
    if (day == today)
        return shortAgo(t.msecsTo(n));
    if (day == today.addDays(-1))
        return QString::fromUtf8(utils_texts::kYesterday);
    if (day == today.addDays(-2))
        return QString::fromUtf8(utils_texts::kDayBeforeYesterday);
    if (day.year() == today.year())
        return t.toString(QStringLiteral("MM-dd"));
    return t.toString(QStringLiteral("yyyy-MM-dd"));
}

QString DateFormatter::getMessageListTime(const QDateTime& time) {
    return getMessageListTime(time, now());
}

QString DateFormatter::getMessageListTime(const QDateTime& time, const QDateTime& nowTime) {
    const QDateTime t = time.toLocalTime();
    const qint64 diff = t.msecsTo(nowTime.toLocalTime());
    if (diff < kDayMs)
        return shortAgo(diff);
    return t.toString(QStringLiteral("MM-dd"));
}

QString DateFormatter::formatDuration(qint64 milliseconds) {
    // A negative duration has no meaningful parts; it reads as nothing elapsed.
    const qint64 ms = std::max<qint64>(milliseconds, 0);
    const qint64 d = ms / kDayMs;
    const qint64 h = mod(ms, kDayMs) / kHourMs;
    const qint64 m = mod(ms, kHourMs) / kMinuteMs;
    const qint64 s = mod(ms, kMinuteMs) / 1000;
    QString out;
    if (d >= 1)
        out += QString::number(d) + QString::fromUtf8(utils_texts::kDaysSpaced);
    if (h >= 1)
        out += QString::number(h) + QString::fromUtf8(utils_texts::kHoursSpaced);
    if (m >= 1)
        out += QString::number(m) + QString::fromUtf8(utils_texts::kMinutesSpaced);
    out += QString::number(s) + QString::fromUtf8(utils_texts::kSecondsSpaced);
    return out;
}

QString DateFormatter::formatProcessDuration(qint64 milliseconds) {
    const qint64 ms = std::max<qint64>(milliseconds, 0);
    const qint64 d = ms / kDayMs;
    const qint64 h = mod(ms, kDayMs) / kHourMs;
    const qint64 m = mod(ms, kHourMs) / kMinuteMs;
    QString out;
    if (d > 0)
        out += QString::number(d) + QString::fromUtf8(utils_texts::kDays);
    if (h > 0)
        out += QString::number(h) + QString::fromUtf8(utils_texts::kHours);
    if (m > 0 || (d == 0 && h == 0))
        out += QString::number(m) + QString::fromUtf8(utils_texts::kMinutes);
    return out;
}

QString DateFormatter::formatYMD(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

QString DateFormatter::formatHHmm(const QDateTime& time) {
    return time.toLocalTime().toString(QStringLiteral("HH:mm"));
}

QString DateFormatter::formatYMD_HMS(const QString& isoText) {
    return parseIsoDateTime(isoText).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString DateFormatter::formatStrYMD(const QString& isoText) {
    return parseIsoDateTime(isoText).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace orvo
