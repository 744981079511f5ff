#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace orvo {

// The lines of `text` wrapped at `width` pixels, at most `maxLines`, the last one elided with an
// ellipsis when the text goes on. A width of 0 or less leaves the text whole on one line.
QStringList wrappedLines(const QString& text, const QFont& font, int width, int maxLines);

} // namespace orvo
