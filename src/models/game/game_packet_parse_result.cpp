#include "models/game/game_packet_parse_result.h"

#include "foundation/json.h"
#include "models/game/texts.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace orvo {

namespace {

const QString kAnnouncingGame = QStringLiteral("1");

// Case-sensitive; what stands for "any character" stops at a line end (LF, CR and the two Unicode
// separators), so a marker pair is always within one line.
const QRegularExpression kMotdPattern(QStringLiteral(R"(\[MOTD\]([^\n\r\x{2028}\x{2029}]*?)\[/MOTD\])"));
const QRegularExpression kAdPattern(QStringLiteral(R"(\[AD\]([^\n\r\x{2028}\x{2029}]*?)\[/AD\])"));

// A decimal port number; anything else, out-of-range numbers included, is none.
std::optional<int> readPort(const QString& text) {
    bool ok = false;
    const int port = text.toInt(&ok, 10);
    if (!ok || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

} // namespace

std::optional<GamePacketParseResult> GamePacketParseResult::parse(const QString& gameId, const QString& text,
                                                                  const QString& host) {
    if (gameId != kAnnouncingGame)
        return std::nullopt;
    const QRegularExpressionMatch motd = kMotdPattern.match(text);
    const QRegularExpressionMatch ad = kAdPattern.match(text);
    if (!motd.hasMatch() || !ad.hasMatch())
        return std::nullopt;
    const std::optional<int> port = readPort(ad.captured(1));
    if (!port)
        return std::nullopt;
    return GamePacketParseResult{motd.captured(1).trimmed(), host, *port};
}

QString GamePacketParseResult::chatContent() const {
    Json ops = Json::array();
    ops.push_back(Json{{"insert", texts::kLanWorldLinePrefix}});
    ops.push_back(Json{{"insert", worldName}, {"attributes", Json{{"bold", true}}}});
    ops.push_back(Json{{"insert", texts::kLanWorldLineMiddle}});
    ops.push_back(
        Json{{"insert", host + QLatin1Char(':') + QString::number(port)},
             {"attributes", Json{{"background", "#FF424242"}, {"color", "#FFFF9100"}, {"bold", true}}}});
    ops.push_back(Json{{"insert", "\n"}});
    return dumpJsonText(ops);
}

QString formatPacketData(const QByteArray& data) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return texts::kLanPacketFormatError + texts::kLanPacketNotUtf8;
    return text;
}

} // namespace orvo
