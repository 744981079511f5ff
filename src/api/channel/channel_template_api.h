#pragma once

#include "models/channel/channel_template.h"

#include <QCoro/QCoroTask>
#include <QList>

namespace orvo {

class ApiService;

// The server templates the backend offers. Holds no state: the dialog that shows the templates
// owns its instance over the shared API client.
class ChannelTemplateApi {
public:
    explicit ChannelTemplateApi(ApiService& api) : m_api(api) {}

    // In the order received; an empty list unless the body is a list. Failures reach the caller.
    QCoro::Task<QList<ChannelTemplate>> getTemplateList();

private:
    ApiService& m_api;
};

} // namespace orvo
