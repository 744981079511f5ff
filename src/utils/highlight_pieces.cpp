#include "utils/highlight_pieces.h"

namespace orvo {

QList<HighlightPiece> highlightPieces(const QString& text, const QString& query) {
    QList<HighlightPiece> pieces;
    if (query.isEmpty()) {
        if (!text.isEmpty())
            pieces.append({text, false});
        return pieces;
    }
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = text.indexOf(query, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        if (at > from)
            pieces.append({text.mid(from, at - from), false});
        pieces.append({text.mid(at, query.size()), true});
        from = at + query.size();
    }
    if (from < text.size())
        pieces.append({text.mid(from), false});
    return pieces;
}

} // namespace orvo
