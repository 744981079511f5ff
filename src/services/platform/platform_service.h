#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace orvo {

class CancelToken;

// A file download to a place the user picks. Exactly one of onDone and onError is called,
// unless the user cancels the save dialog (then none is).
struct DownloadRequest {
    QUrl url;
    QString suggestedName;
    std::shared_ptr<CancelToken> cancel;                           // may be null
    std::function<void(qint64 received, qint64 total)> onProgress; // total -1 when unknown
    std::function<void()> onDone;
    std::function<void(const QString& error)> onError;
};

// What is specific to the desktop: the platform part of start-up, the autostart entry, the
// clean-up of stale network profiles and file downloads.
class PlatformService {
public:
    virtual ~PlatformService() = default;
    // The one registered in the current AppContext.
    static PlatformService& instance();
    // Installs the HTTP client settings, then (while signed in) the push connection, the local
    // database and the process monitor, then the loopback server. A failing step is reported and
    // the next one still runs. Nothing here waits on the backend: the process monitor is started
    // without waiting for its first report.
    virtual QCoro::Task<> initialize() = 0;
    // Writes (true) or deletes (false) the autostart entry; never fails.
    virtual void setAutoLaunch(bool enable) = 0;
    // Whether an autostart entry exists (wherever it points).
    virtual bool isAutoLaunchEnabled() = 0;
    // Removes the network profiles the virtual LAN left behind; true when something was removed
    // or nothing needed to be. Never fails.
    virtual bool cleanNetworkProfiles() = 0;
    // Asks where to save, then downloads; reports only through the callbacks.
    virtual void downloadFile(DownloadRequest request) = 0;
};

} // namespace orvo
