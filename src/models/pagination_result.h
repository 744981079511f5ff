#pragma once

#include "foundation/json.h"

#include <QList>
#include <utility>

namespace orvo {

// The paging answer, read with the caller's item reader. "list" absent or not a list gives an
// empty list; "isNested" (more pages follow) and "totalPages" absent or null give false and 0.
// A present "isNested", "totalPages" or "totalCount" of another kind, or a list element that is
// not an object, makes the reading fail with JsonError.
template <class T> struct PaginationResult {
    QList<T> list;
    bool isNested = false;
    qint64 totalPages = 0;

    template <class Reader> static PaginationResult fromJson(const Json& j, Reader&& readItem) {
        if (!j.is_object())
            throw JsonError("", std::string("a page must be an object, not ") + j.type_name());
        PaginationResult result;
        result.isNested = readBool(j, "isNested");
        result.totalPages = readInt(j, "totalPages");
        readOptInt(j, "totalCount"); // unused, but checked like the others
        const auto items = j.find("list");
        if (items != j.end() && items->is_array()) {
            result.list.reserve(static_cast<qsizetype>(items->size()));
            for (const Json& item : *items) {
                if (!item.is_object())
                    throw JsonError("list",
                                    std::string("holds ") + item.type_name() + " where an object belongs");
                result.list.append(readItem(item));
            }
        }
        return result;
    }
};

} // namespace orvo
