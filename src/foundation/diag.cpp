#include "foundation/diag.h"

#include <cstdio>

namespace orvo {

namespace {
DiagSink g_sink;
}

QString clipMessage(const QString& text) {
    if (text.size() <= kShownMessageChars)
        return text;
    qsizetype keep = kShownMessageChars - 1;
    if (text.at(keep - 1).isHighSurrogate())
        --keep; // never half a character
    return text.left(keep) + QChar(0x2026);
}

void diag(const QString& text) {
    const QString line = clipMessage(text);
    if (g_sink) {
        g_sink(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}

void diagFailure(const QString& what, const std::exception& error, const char* step) {
    diag(what + QString::fromUtf8(error.what()));
    diag(QStringLiteral("堆栈跟踪: ") + QLatin1String(step));
}

DiagSink setDiagSink(DiagSink sink) {
    DiagSink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

} // namespace orvo
