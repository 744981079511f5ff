#pragma once

#include "foundation/json.h"

namespace orvo {

// The paging request of every paged list: pages count from 1. A GET sends the two values as
// query parameters, a POST as the JSON body.
struct PaginationParams {
    qint64 currentPage = 1;
    qint64 pageSize = 20;

    Json toJson() const { return Json{{"currentPage", currentPage}, {"pageSize", pageSize}}; }
};

} // namespace orvo
