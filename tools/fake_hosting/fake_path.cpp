#include "fake_path.h"

namespace orvo::dev {

namespace {

constexpr qsizetype kMaxNameBytes = 255;
constexpr qsizetype kMaxPathBytes = 4096;

} // namespace

bool isFakeName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           name.toUtf8().size() <= kMaxNameBytes;
}

std::optional<FakePath> fakePath(const QString& text) {
    if (!text.startsWith(QLatin1Char('/')) || text.toUtf8().size() > kMaxPathBytes)
        return std::nullopt;
    FakePath path;
    if (text.size() == 1) {
        path.folder = true;
        return path;
    }
    QString body = text.mid(1);
    if (body.endsWith(QLatin1Char('/'))) {
        path.folder = true;
        body.chop(1);
    }
    path.segments = body.split(QLatin1Char('/'));
    for (const QString& segment : path.segments)
        if (!isFakeName(segment))
            return std::nullopt;
    return path;
}

} // namespace orvo::dev
