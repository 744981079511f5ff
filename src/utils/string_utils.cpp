#include "utils/string_utils.h"

#include "foundation/delta/delta_document.h"
#include "foundation/json.h"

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

} // namespace orvo
