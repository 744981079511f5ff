#include "foundation/iso_time.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace orvo {

namespace {

const QRegularExpression& isoPattern() {
    // Built once per process; a regular expression is immutable and safe to share.
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2}))"                               // date
                       R"((?:[Tt ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,9}))?)?)" // time
                       R"(\s*(?:([Zz])|([+-])(\d{2})(?::?(\d{2}))?)?)?$)"));       // zone
    return re;
}

int number(const QRegularExpressionMatch& m, int group) {
    return m.capturedView(group).toInt();
}

} // namespace

IsoTimeError::IsoTimeError(const QString& text)
    : std::runtime_error(("not an ISO-8601 date-time: \"" + text.left(80) + "\"").toStdString()),
      m_text(text) {}

std::optional<QDateTime> tryParseIsoDateTime(const QString& text) {
    const QRegularExpressionMatch m = isoPattern().match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;

    const QDate date(number(m, 1), number(m, 2), number(m, 3));
    if (!date.isValid())
        return std::nullopt;

    QTime time(0, 0);
    if (m.hasCaptured(4)) {
        const int hour = number(m, 4);
        const int minute = number(m, 5);
        const int second = m.hasCaptured(6) ? number(m, 6) : 0;
        int msec = 0;
        if (m.hasCaptured(7)) {
            // Only the first three digits count: the fraction is cut to the millisecond.
            const QString fraction = (m.captured(7) + QStringLiteral("00")).left(3);
            msec = fraction.toInt();
        }
        if (hour > 23 || minute > 59 || second > 59)
            return std::nullopt;
        time = QTime(hour, minute, second, msec);
    }

    if (m.hasCaptured(8))
        return QDateTime(date, time, QTimeZone::utc()).toLocalTime();
    if (m.hasCaptured(9)) {
        const int hours = number(m, 10);
        const int minutes = m.hasCaptured(11) ? number(m, 11) : 0;
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        int offset = hours * 3600 + minutes * 60;
        if (m.capturedView(9) == u'-')
            offset = -offset;
        return QDateTime(date, time, QTimeZone(offset)).toLocalTime();
    }
    QDateTime local(date, time);
    if (!local.isValid())
        return std::nullopt;
    return local;
}

std::optional<QDateTime> readOptIsoDateTime(const Json& j, const char* key) {
    const std::optional<QString> text = readOptString(j, key);
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    if (auto t = tryParseIsoDateTime(*text))
        return t;
    throw JsonError(key, "is not an ISO-8601 date-time");
}

QDateTime requireIsoDateTime(const Json& j, const char* key) {
    if (auto t = readOptIsoDateTime(j, key))
        return *t;
    throw JsonError(key, "is missing");
}

QDateTime parseIsoDateTime(const QString& text) {
    if (auto t = tryParseIsoDateTime(text))
        return *t;
    throw IsoTimeError(text);
}

} // namespace orvo
