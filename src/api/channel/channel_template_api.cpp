#include "api/channel/channel_template_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<ChannelTemplate> readTemplates(const Json& body) {
    QList<ChannelTemplate> templates;
    if (!body.is_array())
        return templates;
    for (const Json& element : body)
        templates.append(ChannelTemplate::fromJson(element));
    return templates;
}

} // namespace

QCoro::Task<QList<ChannelTemplate>> ChannelTemplateApi::getTemplateList() {
    return readBody(m_api.get(QStringLiteral("/channelTemplate/getTemplate")), &readTemplates);
}

} // namespace orvo
