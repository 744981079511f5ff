#pragma once

// Believable output of a game server's console, for the console benchmark and the UI gallery:
// lines in 16, 256 and true colours, bold, Chinese text, until `bytes` of UTF-8 (CR LF counted).
#include <QString>
#include <QStringList>

namespace orvo::sample {

inline QStringList makeLog(qint64 bytes) {
    QStringList lines;
    qint64 total = 0;
    for (int i = 0; total < bytes; ++i) {
        QString line;
        switch (i % 5) {
        case 0:
            line = QStringLiteral("[12:%1:%2] [Server thread/INFO]: Preparing spawn area: %3%")
                       .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                       .arg(i % 60, 2, 10, QLatin1Char('0'))
                       .arg(i % 100);
            break;
        case 1:
            line = QStringLiteral(
                       "\x1b[33m[WARN]\x1b[0m Can't keep up! Running %1ms behind, skipping %2 tick(s)")
                       .arg(i % 5000)
                       .arg(i % 40);
            break;
        case 2:
            line = QStringLiteral("\x1b[38;5;%1m玩家 Steve_%2 加入了游戏\x1b[0m").arg(16 + i % 216).arg(i);
            break;
        case 3:
            line = QStringLiteral("\x1b[38;2;%1;%2;200m[Chunk] loaded region r.%3.%4.mca\x1b[0m")
                       .arg(i % 256)
                       .arg(255 - i % 256)
                       .arg(i % 32)
                       .arg(i % 17);
            break;
        default:
            line = QStringLiteral("\x1b[1;31m[错误] 保存世界时出错：磁盘空间不足\x1b[0m");
            break;
        }
        total += line.toUtf8().size() + 2;
        lines << line;
    }
    return lines;
}

} // namespace orvo::sample
