#include "api/cloud_server/eggs_api.h"

#include "api/channel/json_list.h"
#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

namespace {

QList<Egg> readEggs(const Json& body) {
    return body.is_array() ? readJsonList<Egg>(body, "the deployment packages") : QList<Egg>{};
}

QList<QVariantMap> readDockerImages(const Json& body) {
    QList<QVariantMap> choices;
    if (!body.is_object())
        return choices;
    for (auto it = body.begin(); it != body.end(); ++it) {
        const QString value = it->is_string() ? toQString(*it) : dumpJsonText(*it);
        choices.append(QVariantMap{{QStringLiteral("label"), QString::fromStdString(it.key())},
                                   {QStringLiteral("value"), value}});
    }
    return choices;
}

} // namespace

QCoro::Task<QList<Egg>> EggsApi::getEggs(QString gameId) {
    return readBody(m_api.get(QStringLiteral("/eggs/getEggs/") + checkedApiPathSegment(gameId)), &readEggs);
}

QCoro::Task<QList<QVariantMap>> EggsApi::getPackageDockerImages(qint64 gameId) {
    return readBody(m_api.get(QStringLiteral("/eggs/getPackageDockerImages/") + QString::number(gameId)),
                    &readDockerImages);
}

} // namespace orvo
