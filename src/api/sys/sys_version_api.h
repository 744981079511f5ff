#pragma once

#include "models/sys/update_api_exception.h"
#include "models/sys/version_check_result.h"
#include "models/sys/version_record.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <chrono>
#include <vector>

namespace orvo {

class ApiService;

// The client's versions: released versions with their notes, and the update check.
class SysVersionApi {
public:
    // A check that receives nothing for this long has failed.
    static constexpr std::chrono::milliseconds kDefaultStallTimeout{15000};

    explicit SysVersionApi(ApiService& api) : m_api(api) {}

    // Every released version in the order received; an empty list for a body that is not a list.
    // One unreadable record fails the whole call.
    QCoro::Task<std::vector<VersionRecord>> getVersionRecord();

    // Whether `appVersion` must be replaced: a plain GET of "/sysVersion/checkUpdate" below the
    // API client's base address, without its headers, retries or toasts.
    QCoro::Task<VersionCheckResult> checkUpdate(QString appVersion);
    // The same below `baseUrl`, failing when nothing arrives for `stallTimeout` or the request
    // deadline passes. Throws update::ApiException for a refused answer, JsonError for one that
    // cannot be read, and std::runtime_error when the transport fails or stalls.
    static QCoro::Task<VersionCheckResult> checkUpdateAt(QString baseUrl, QString appVersion,
                                                         std::chrono::milliseconds stallTimeout);
    // The address of the installer of `targetVersion` below `baseUrl` ("/sysVersion/appDownload").
    static QUrl appDownloadUrl(const QString& baseUrl, const QString& targetVersion);
    // Reads an answer that arrived with `httpStatus` (VersionCheckResult::fromAnswer).
    static VersionCheckResult readCheckAnswer(int httpStatus, const QByteArray& body);

private:
    ApiService& m_api;
};

} // namespace orvo
