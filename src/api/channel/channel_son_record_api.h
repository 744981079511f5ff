#pragma once

#include "models/channel/channel_son_record.h"
#include "models/pagination_result.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// The messages of a text sub-channel.
class ChannelSonRecordApi {
public:
    static constexpr qint64 kPageSize = 50;

    explicit ChannelSonRecordApi(ApiService& api) : m_api(api) {}

    // One page, newest message first; "isNested" tells that older pages exist. An answer without
    // a body is an empty last page; any other body that is not an object, or one record missing a
    // required key, fails the call.
    QCoro::Task<PaginationResult<ChannelSonRecord>> getChannelRecord(qint64 currentPage, QString subChannel);
    // Stores a message: `content` is the text of its `type` (for "text" the op list's JSON text).
    QCoro::Task<> sendMessage(QString channelSonId, QString content, QString type);

private:
    ApiService& m_api;
};

} // namespace orvo
