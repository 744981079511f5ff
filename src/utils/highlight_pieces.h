#pragma once

#include <QList>
#include <QString>

namespace orvo {

struct HighlightPiece {
    QString text;
    bool matched = false;
    bool operator==(const HighlightPiece&) const = default;
};

// `text` cut into consecutive pieces at every match of `query` regardless of case, scanning on
// after each match so that matches never overlap. An empty query gives the text as one plain
// piece; an empty text gives none.
QList<HighlightPiece> highlightPieces(const QString& text, const QString& query);

} // namespace orvo
