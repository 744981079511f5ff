#include "api/cloud_server/cloud_server_setting_api.h"

#include "api/cloud_server/texts.h"
#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"
#include "utils/client_error.h"
#include "utils/error_text.h"

namespace orvo {

namespace {

QCoro::Task<> awaitSave(QCoro::Task<Json> call) {
    try {
        co_await std::move(call);
    } catch (...) {
        throw ClientError(texts::kSaveGameConfigFailed + errorText(std::current_exception()));
    }
}

} // namespace

QCoro::Task<QList<GameConfig>> CloudServerSettingApi::getGameConfig(QString serverId) {
    const QString path =
        QStringLiteral("/cloudServerSetting/getGameConfig/") + checkedApiPathSegment(serverId);
    return readBody(m_api.get(path), &GameConfig::listFromJson);
}

QCoro::Task<> CloudServerSettingApi::saveGameConfig(QString serverId, Json formConfig) {
    Json body = Json::object();
    body["serverId"] = serverId;
    body["formConfig"] = std::move(formConfig);
    return awaitSave(m_api.post(QStringLiteral("/cloudServerSetting/saveGameConfig"), std::move(body)));
}

} // namespace orvo
