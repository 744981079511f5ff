#include "api/sys/sys_version_api.h"

#include "api/user/answer_body.h"
#include "foundation/session.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"

#include <QNetworkReply>
#include <QUrl>
#include <stdexcept>

namespace orvo {

namespace {

const QString kCheckPath = QStringLiteral("/sysVersion/checkUpdate");
const QString kDownloadPath = QStringLiteral("/sysVersion/appDownload");
const QString kStalled = QStringLiteral("检查更新超时：%1 秒内没有收到数据");

// Both endpoints take the version as their one query value.
QUrl versionUrl(const QString& baseUrl, const QString& path, const QString& version) {
    QUrl url(baseUrl + path);
    QList<QPair<QString, QString>> items;
    items.append({QStringLiteral("appVersion"), version});
    url.setQuery(encodedQuery(items));
    return url;
}

} // namespace

QCoro::Task<std::vector<VersionRecord>> SysVersionApi::getVersionRecord() {
    return readBody(m_api.get(QStringLiteral("/sysVersion/getVersionRecord")), [](const Json& body) {
        std::vector<VersionRecord> out;
        if (body.is_array())
            for (const Json& item : body)
                out.push_back(VersionRecord::fromJson(item));
        return out;
    });
}

QCoro::Task<VersionCheckResult> SysVersionApi::checkUpdate(QString appVersion) {
    const RequestSession session = m_api.requestSession();
    try {
        QCoro::Task<VersionCheckResult> asking =
            checkUpdateAt(m_api.baseUrl(), std::move(appVersion), kDefaultStallTimeout);
        VersionCheckResult result = co_await std::move(asking);
        session.check();
        co_return result;
    } catch (const std::exception&) {
        session.check();
        throw;
    }
}

QCoro::Task<VersionCheckResult> SysVersionApi::checkUpdateAt(QString baseUrl, QString appVersion,
                                                             std::chrono::milliseconds stallTimeout) {
    // A client of its own with the process-wide settings: none of the API client's steps, but the
    // same request deadline and answer bound as every call to the backend.
    HttpClient client;
    QNetworkRequest request(versionUrl(baseUrl, kCheckPath, appVersion));
    // Counts from the last byte that moved, so a slow but living answer is not cut off early.
    request.setTransferTimeout(static_cast<int>(stallTimeout.count()));
    HttpResponse response;
    try {
        response = co_await client.send(QByteArrayLiteral("GET"), std::move(request));
    } catch (const HttpError& e) {
        if (e.code() == QNetworkReply::OperationCanceledError && !e.timedOut())
            throw std::runtime_error(kStalled.arg(stallTimeout.count() / 1000.0).toStdString());
        throw;
    }
    co_return readCheckAnswer(response.status, response.body);
}

QUrl SysVersionApi::appDownloadUrl(const QString& baseUrl, const QString& targetVersion) {
    return versionUrl(baseUrl, kDownloadPath, targetVersion);
}

VersionCheckResult SysVersionApi::readCheckAnswer(int httpStatus, const QByteArray& body) {
    return VersionCheckResult::fromAnswer(httpStatus, body);
}

} // namespace orvo
