#pragma once

#include "services/platform/platform_service.h"

#include <QObject>

namespace orvo::gallery {

// Downloads for the gallery without a network or a save picker: a transfer of about 6 MB over
// six seconds. The file name picks the demo: "…no-total…" reports no total, "…fail…" breaks
// off half way, "…cancel-picker…" acts as if the save picker was dismissed.
class SimulatedDownloadPlatform final : public QObject, public PlatformService {
    Q_OBJECT
public:
    using QObject::QObject;
    QCoro::Task<> initialize() override { co_return; }
    void setAutoLaunch(bool) override {}
    bool isAutoLaunchEnabled() override { return false; }
    bool cleanNetworkProfiles() override { return false; }
    void downloadFile(DownloadRequest request) override;
};

} // namespace orvo::gallery
