#include "simulated_download_platform.h"

#include "services/platform/cancel_token.h"
#include "services/platform/texts.h"

#include <QTimer>
#include <memory>

namespace orvo::gallery {

void SimulatedDownloadPlatform::downloadFile(DownloadRequest request) {
    const QString name = request.suggestedName;
    if (name.contains(u"cancel-picker"))
        return;
    constexpr qint64 total = 6 * 1024 * 1024 + 345678;
    const bool withTotal = !name.contains(u"no-total");
    const bool fails = name.contains(u"fail");
    auto state = std::make_shared<DownloadRequest>(std::move(request));
    auto* timer = new QTimer(this);
    timer->setInterval(100);
    auto received = std::make_shared<qint64>(0);
    auto ended = std::make_shared<bool>(false);
    auto finish = [timer, state, ended](bool ok, const QString& error) {
        if (std::exchange(*ended, true))
            return;
        timer->stop();
        timer->deleteLater();
        if (ok && state->onDone)
            state->onDone();
        else if (!ok && state->onError)
            state->onError(error);
    };
    if (state->cancel) {
        connect(state->cancel.get(), &CancelToken::cancelRequested, timer,
                [finish] { finish(false, platform_texts::downloadCancelled); });
    }
    connect(timer, &QTimer::timeout, timer, [=] {
        *received = qMin(total, *received + total / 60 + (*received % 7) * 1000);
        if (state->onProgress)
            state->onProgress(*received, withTotal ? total : -1);
        if (fails && *received > total / 2)
            finish(false, QStringLiteral("连接被服务器重置"));
        else if (*received >= total)
            finish(true, {});
    });
    timer->start();
}

} // namespace orvo::gallery
