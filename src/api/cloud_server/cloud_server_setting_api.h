#pragma once

#include "foundation/json.h"
#include "models/cloud_server/game_config.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

namespace orvo {

class ApiService;

// The game configuration of a hosted server: the backend's descriptions of its configuration
// files, and their values posted back.
class CloudServerSettingApi {
public:
    explicit CloudServerSettingApi(ApiService& api) : m_api(api) {}

    // The server id goes into the path as one checked segment: an empty, "." or ".." id raises
    // std::invalid_argument at the call. A failed request or an unreadable answer is raised as it is.
    QCoro::Task<QList<GameConfig>> getGameConfig(QString serverId);
    // `formConfig` is sent as the caller built it. Any failure becomes a ClientError
    // "保存游戏配置失败: " + the cause's text.
    QCoro::Task<> saveGameConfig(QString serverId, Json formConfig);

private:
    ApiService& m_api;
};

} // namespace orvo
