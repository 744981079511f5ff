#include "models/game/room_share_text.h"

#include "models/game/texts.h"

#include <QRegularExpression>

namespace orvo::room_share_text {

const QStringList& slogans() {
    static const QStringList kSlogans = {
        QStringLiteral("万里春光不如你，我在欧沃等着你"), QStringLiteral("游戏虽好，不如来欧沃一起嗨"),
        QStringLiteral("独乐乐不如众乐乐，来欧沃开黑吧"), QStringLiteral("春风十里不如你，欧沃联机等着你"),
        QStringLiteral("一起来玩吧，欧沃联机超有趣"),     QStringLiteral("游戏人生，不如相聚欧沃"),
        QStringLiteral("欧沃联机，让快乐加倍"),           QStringLiteral("来欧沃开黑，友谊的小船说翻就翻"),
    };
    return kSlogans;
}

QString build(const QString& slogan, const RoomFields& room, const QString& suffix, const QString& webHost) {
    const QStringList lines = {
        slogan,
        texts::kShareRoomName + room.gameRoomName,
        texts::kShareRoomCount + QString::number(room.joinUserTotal) + u'/' +
            QString::number(room.maxHeadcount),
        texts::kShareRoomNo + room.roomNo,
        texts::kShareJoinHint,
        texts::kShareDownload + webHost,
        kMarker + room.roomShareCode + u':' + suffix + QStringLiteral("::"),
    };
    return lines.join(u'\n');
}

Parsed parse(const QString& text) {
    Parsed parsed;
    QString line;
    bool found = false;
    for (const QString& candidate : text.split(u'\n')) {
        if (candidate.contains(kMarker)) {
            line = candidate;
            found = true;
            break;
        }
    }
    if (!found) {
        parsed.warnings << texts::kShareNoMarkerLine;
        return parsed;
    }
    static const QRegularExpression kPattern(QStringLiteral("::roomshare:(.+?)::"));
    const QRegularExpressionMatch match = kPattern.match(line);
    if (!match.hasMatch()) {
        parsed.warnings << texts::kShareNoCode;
        return parsed;
    }
    const QStringList parts = match.captured(1).split(u':');
    // An empty code or suffix cannot name a share either.
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty()) {
        parsed.warnings << texts::kShareBadCode;
        return parsed;
    }
    parsed.invite = Invite{parts[0], parts[1]};
    return parsed;
}

QString inspectedPart(const QString& text) {
    // A UTF-16 unit is at least one UTF-8 byte, so this many units already hold every byte looked at.
    QByteArray utf8 = QStringView(text).left(kInspectedBytes).toUtf8();
    if (utf8.size() <= kInspectedBytes)
        return QString::fromUtf8(utf8);
    qsizetype end = kInspectedBytes;
    // Back to the first byte of the character that the cut would split.
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    utf8.truncate(end);
    return QString::fromUtf8(utf8);
}

} // namespace orvo::room_share_text
