#include "utils/string_utils.h"

#include "foundation/delta/delta_document.h"
#include "foundation/json.h"

#include <QTextBoundaryFinder>

namespace orvo {

bool StringUtils::isEmpty(const QString& text) {
    return text.trimmed().isEmpty();
}

bool StringUtils::isJson(const QString& text) {
    if (isEmpty(text))
        return false;
    const QByteArray bytes = text.toUtf8();
    return Json::accept(bytes.constBegin(), bytes.constEnd());
}

bool StringUtils::isDocument(const QString& text) {
    if (isEmpty(text))
        return false;
    return DeltaDocument::isDocument(text);
}

qsizetype StringUtils::graphemeCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString StringUtils::previewPrefix(const QString& text) {
    // Wider than any preview line; the grapheme walk only sees a bounded start of the text.
    constexpr qsizetype kCharacters = 300;
    return leftGraphemes(text.left(kCharacters * 4), kCharacters);
}

QString StringUtils::leftGraphemes(const QString& text, qsizetype count) {
    if (count <= 0)
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

} // namespace orvo
