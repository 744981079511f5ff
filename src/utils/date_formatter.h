#pragma once

#include <QDateTime>
#include <QString>

namespace orvo {

// Relative Chinese times, dates and durations. Every time is taken in local time first.
// The forms without `now` read the current time from the context's clock (the system clock
// when no context exists), so tests move time by hand.
class DateFormatter {
public:
    // Timeline text: "刚刚", "N分钟前", "N小时前" on the same day, "昨天", "前天", "MM-dd" in the
    // same year, else "yyyy-MM-dd".
    static QString getTimelineDate(const QDateTime& time);
    static QString getTimelineDate(const QDateTime& time, const QDateTime& now);

    // List text: "刚刚", "N分钟前", "N小时前" within one day (calendar days do not matter), else "MM-dd".
    static QString getMessageListTime(const QDateTime& time);
    static QString getMessageListTime(const QDateTime& time, const QDateTime& now);

    // "1天 2小时 3分钟 4 秒": zero day, hour and minute parts left out, seconds always shown.
    static QString formatDuration(qint64 milliseconds);
    // "1天2小时3分钟": zero parts left out, seconds dropped, "0分钟" when everything is zero.
    static QString formatProcessDuration(qint64 milliseconds);

    static QString formatYMD(const QDateTime& time);  // "yyyy-MM-dd"
    static QString formatHHmm(const QDateTime& time); // "HH:mm", 24-hour

    // ISO-8601 texts (see parseIsoDateTime); an unreadable text raises IsoTimeError.
    static QString formatYMD_HMS(const QString& isoText); // "yyyy-MM-dd HH:mm:ss"
    static QString formatStrYMD(const QString& isoText);  // "yyyy-MM-dd"

    // The current time of the context's clock, in local time.
    static QDateTime now();
};

} // namespace orvo
