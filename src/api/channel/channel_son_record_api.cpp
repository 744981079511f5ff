#include "api/channel/channel_son_record_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

PaginationResult<ChannelSonRecord> readRecords(const Json& body) {
    if (carriesNoData(body))
        return {};
    return PaginationResult<ChannelSonRecord>::fromJson(body, &ChannelSonRecord::fromJson);
}

} // namespace

QCoro::Task<PaginationResult<ChannelSonRecord>> ChannelSonRecordApi::getChannelRecord(qint64 currentPage,
                                                                                      QString subChannel) {
    Json query = Json::object();
    query["subChannel"] = subChannel;
    query["currentPage"] = currentPage;
    query["pageSize"] = kPageSize;
    return readBody(m_api.get(QStringLiteral("/channelSonRecord/getChannelRecord"), std::move(query)),
                    &readRecords);
}

QCoro::Task<> ChannelSonRecordApi::sendMessage(QString channelSonId, QString content, QString type) {
    Json body = Json::object();
    body["channelSonId"] = channelSonId;
    body["content"] = content;
    body["type"] = type;
    return discardBody(m_api.post(QStringLiteral("/channelSonRecord/sendByChannel"), std::move(body)));
}

} // namespace orvo
