#pragma once

#include "services/platform/cancel_token.h"
#include "services/platform/platform_service.h"
#include "services/platform/texts.h"

#include <QTimer>
#include <optional>

namespace orvo::test {

// A platform service whose download the test scripts. Like the desktop one it answers a
// cancellation through the token with the error "下载已取消" (on the next turn), calls at most
// one of completion and error, and lets go of the callbacks once the download has ended.
class ScriptedDownloadPlatform final : public QObject, public PlatformService {
public:
    QCoro::Task<> initialize() override { co_return; }
    void setAutoLaunch(bool) override {}
    bool isAutoLaunchEnabled() override { return false; }
    bool cleanNetworkProfiles() override { return false; }

    void downloadFile(DownloadRequest request) override {
        ++calls;
        lastUrl = request.url;
        lastName = request.suggestedName;
        token = request.cancel;
        if (dismissPicker)
            return; // the request and its callbacks go at once, none is called
        m_request = std::move(request);
        if (token) {
            QObject::connect(token.get(), &CancelToken::cancelRequested, this, [this] {
                QTimer::singleShot(0, this, [this] { fail(platform_texts::downloadCancelled); });
            });
        }
    }

    bool active() const { return m_request.has_value(); }
    void progress(qint64 received, qint64 total) {
        if (m_request && m_request->onProgress)
            m_request->onProgress(received, total);
    }
    void complete() {
        if (!m_request)
            return;
        auto request = std::exchange(m_request, std::nullopt);
        if (request->onDone)
            request->onDone();
    }
    void fail(const QString& error) {
        if (!m_request)
            return;
        auto request = std::exchange(m_request, std::nullopt);
        if (request->onError)
            request->onError(error);
    }
    bool cancelled() const { return token && token->isCancelled(); }

    bool dismissPicker = false;
    int calls = 0;
    QUrl lastUrl;
    QString lastName;
    std::shared_ptr<CancelToken> token;

private:
    std::optional<DownloadRequest> m_request;
};

} // namespace orvo::test
