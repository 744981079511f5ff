#include "services/update_check_service.h"

#include "api/sys/sys_version_api.h"
#include "app/app_context.h"
#include "foundation/session.h"
#include "services/api_service.h"

#include <QCoreApplication>
#include <stdexcept>

namespace orvo {

UpdateCheckService::UpdateCheckService(AppContext& context) : UpdateCheckService(context, Options()) {}

UpdateCheckService::UpdateCheckService(AppContext& context, Options options)
    : m_context(context), m_options(std::move(options)) {}

UpdateCheckService& UpdateCheckService::instance() {
    return AppContext::current().get<UpdateCheckService>();
}

QString UpdateCheckService::currentVersion() const {
    const QString version =
        m_options.currentVersion ? m_options.currentVersion() : QCoreApplication::applicationVersion();
    if (version.isEmpty())
        throw std::runtime_error("无法读取当前程序的版本号");
    return version;
}

QCoro::Task<VersionCheckResult> UpdateCheckService::checkUpdate() {
    // Read before the request: a missing version fails the check like a refused answer.
    const QString version = currentVersion();
    const QString baseUrl = m_context.config().apiUrl;
    // Sent before sign-in it belongs to no session; sent signed in, to that one.
    const auto* api = m_context.find<ApiService>();
    const std::optional<RequestSession> session =
        api ? std::optional<RequestSession>(api->requestSession()) : std::nullopt;
    try {
        QCoro::Task<VersionCheckResult> asking =
            SysVersionApi::checkUpdateAt(baseUrl, version, m_options.stallTimeout);
        VersionCheckResult result = co_await std::move(asking);
        if (session)
            session->check();
        co_return result;
    } catch (const std::exception&) {
        if (session)
            session->check();
        throw;
    }
}

std::optional<QString> UpdateCheckService::installerFileName(const QString& targetVersion) {
    return VersionCheckResult::installerFileName(targetVersion);
}

} // namespace orvo
