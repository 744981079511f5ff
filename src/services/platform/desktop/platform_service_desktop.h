#pragma once

#include "services/platform/platform_service.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

class QNetworkAccessManager;

namespace orvo {

class AppContext;
class Registry;

// The desktop implementation. It reaches what it starts through AppContext: WebSocketService,
// DatabaseProvider, ProcessMonitor and HttpService (a step whose service is not registered is
// skipped), and the OS layer's Registry for autostart and the network profiles.
class DesktopPlatformService final : public QObject, public PlatformService {
    Q_OBJECT
public:
    explicit DesktopPlatformService(AppContext& context, QObject* parent = nullptr);
    ~DesktopPlatformService() override;

    // Installs the process-wide HTTP client settings (first step of initialize).
    void setHttpOverridesInstaller(std::function<void()> installer) {
        m_httpOverrides = std::move(installer);
    }
    // The program the autostart entry starts; default: the running executable.
    void setExecutablePath(QString path) { m_executablePath = std::move(path); }
    // Asks where to save a download, with the suggested name made safe (safeFileName); an empty
    // answer means the user cancelled. Default: the system's save-file dialog titled "保存文件".
    void setSaveFilePicker(std::function<QString(const QString& suggestedName)> picker) {
        m_savePicker = std::move(picker);
    }

    QCoro::Task<> initialize() override;
    void setAutoLaunch(bool enable) override;
    bool isAutoLaunchEnabled() override;
    bool cleanNetworkProfiles() override;
    void downloadFile(DownloadRequest request) override;

    // Downloads to `path` without asking; a failed, stalled or cancelled download leaves no file
    // there. A download that receives nothing for the stall time-out fails.
    void downloadTo(DownloadRequest request, const QString& path);
    void setDownloadStallTimeout(std::chrono::milliseconds timeout) { m_stallTimeout = timeout; }
    // The autostart command: the quoted executable followed by " -min".
    QString autostartCommand() const;

private:
    QNetworkAccessManager* network();
    Registry* registry() const;

    AppContext& m_context;
    std::function<void()> m_httpOverrides;
    QString m_executablePath;
    std::function<QString(const QString&)> m_savePicker;
    QNetworkAccessManager* m_network = nullptr;
    std::chrono::milliseconds m_stallTimeout{30000};
};

} // namespace orvo
