#pragma once

#include "models/sys/version_check_result.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace orvo {

class AppContext;

// The version check of every start: asks the backend whether the running version must be
// replaced before anything else of the client starts.
class UpdateCheckService {
public:
    struct Options {
        // The running version; default: the application version the executable reports.
        std::function<QString()> currentVersion;
        // A check or a download that receives nothing for this long has failed.
        std::chrono::milliseconds stallTimeout{15000};
    };

    explicit UpdateCheckService(AppContext& context);
    UpdateCheckService(AppContext& context, Options options);
    static UpdateCheckService& instance();

    // The answer of "/sysVersion/checkUpdate" for the running version. Throws when the version
    // cannot be read, the check is refused, the answer cannot be read, or the transport fails or
    // stalls.
    QCoro::Task<VersionCheckResult> checkUpdate();

    // The running version text; throws when the executable reports none.
    QString currentVersion() const;
    std::chrono::milliseconds stallTimeout() const { return m_options.stallTimeout; }

    // The installer's file name for a version from the backend
    // (VersionCheckResult::installerFileName).
    static std::optional<QString> installerFileName(const QString& targetVersion);

private:
    AppContext& m_context;
    Options m_options;
};

} // namespace orvo
