#include "foundation/diag.h"

#include <cstdio>

namespace orvo {

namespace {
DiagSink g_sink;
}

void diag(const QString& line) {
    if (g_sink) {
        g_sink(line);
        return;
    }
    const QByteArray bytes = line.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
}

DiagSink setDiagSink(DiagSink sink) {
    DiagSink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

} // namespace orvo
