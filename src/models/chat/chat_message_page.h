#pragma once

#include "models/chat/chat_message.h"
#include "models/pagination_result.h"

namespace orvo {

// A page of stored messages (any record with `toChatMessage`) as the chat view's records, in the
// same order, with the same paging.
template <class Record>
PaginationResult<ChatMessage> chatMessagePage(const PaginationResult<Record>& records) {
    PaginationResult<ChatMessage> page;
    page.isNested = records.isNested;
    page.totalPages = records.totalPages;
    page.list.reserve(records.list.size());
    for (const Record& record : records.list)
        page.list.append(record.toChatMessage());
    return page;
}

} // namespace orvo
