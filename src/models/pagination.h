#pragma once

#include "foundation/json.h"

#include <vector>

namespace orvo {

// The paging request of every paged list: page numbers count from 1.
struct PaginationParams {
    int currentPage = 1;
    int pageSize = 10;

    Json toJson() const { return Json{{"currentPage", currentPage}, {"pageSize", pageSize}}; }
};

// The paging answer: `isNested` true means more pages follow.
template <class T> struct PaginationResult {
    std::vector<T> list;
    bool isNested = false;
    int totalPages = 0;

    // A "list" that is absent or not a list gives no items; an element that is not an object, or
    // a present "isNested", "totalCount" or "totalPages" of another kind, fails.
    template <class Reader> static PaginationResult fromJson(const Json& j, Reader readItem) {
        if (!j.is_object())
            throw JsonError("", std::string("a page should be an object but is ") + j.type_name());
        PaginationResult r;
        r.isNested = readBool(j, "isNested");
        r.totalPages = static_cast<int>(readInt(j, "totalPages"));
        readInt(j, "totalCount");
        const auto it = j.find("list");
        if (it != j.end() && it->is_array()) {
            for (const Json& item : *it) {
                if (!item.is_object())
                    throw JsonError("list", std::string("holds an element that is ") + item.type_name());
                r.list.push_back(readItem(item));
            }
        }
        return r;
    }
};

} // namespace orvo
