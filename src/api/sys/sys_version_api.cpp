#include "api/sys/sys_version_api.h"

#include "api/user/answer_body.h"
#include "foundation/delete_later.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>
#include <memory>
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
    return checkUpdateAt(m_api.baseUrl(), std::move(appVersion), kDefaultStallTimeout);
}

QCoro::Task<VersionCheckResult> SysVersionApi::checkUpdateAt(QString baseUrl, QString appVersion,
                                                             std::chrono::milliseconds stallTimeout) {
    const std::unique_ptr<QNetworkAccessManager, DeleteLater> network(createHttpClient().release());
    QNetworkRequest request(versionUrl(baseUrl, kCheckPath, appVersion));
    request.setHeader(QNetworkRequest::UserAgentHeader, MyHttpOverrides::current().userAgent);
    // Counts from the last byte that moved, so a slow but living answer is not cut off.
    request.setTransferTimeout(static_cast<int>(stallTimeout.count()));
    // Released through the event loop: the coroutine may end inside one of the reply's signals.
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(network->get(request));
    if (!reply->isFinished())
        co_await reply.get();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        if (reply->error() == QNetworkReply::OperationCanceledError)
            throw std::runtime_error(kStalled.arg(stallTimeout.count() / 1000.0).toStdString());
        throw std::runtime_error(reply->errorString().toStdString());
    }
    const QByteArray body = reply->readAll();
    co_return readCheckAnswer(status.toInt(), body);
}

QUrl SysVersionApi::appDownloadUrl(const QString& baseUrl, const QString& targetVersion) {
    return versionUrl(baseUrl, kDownloadPath, targetVersion);
}

VersionCheckResult SysVersionApi::readCheckAnswer(int httpStatus, const QByteArray& body) {
    return VersionCheckResult::fromAnswer(httpStatus, body);
}

} // namespace orvo
