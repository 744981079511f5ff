#pragma once

#include "models/update_status.h"
#include "pages/updating_app_environment.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <optional>

namespace orvo {

// Downloads the installer of a new version into the owner-only temporary folder, verifies the
// finished file and starts that same file silently, then closes the window. Holds what the
// update screen shows of it: progress, received bytes, speed and the step.
class UpdatingAppDownload : public QObject {
    Q_OBJECT
public:
    explicit UpdatingAppDownload(UpdatingAppEnvironment environment, QObject* parent = nullptr);
    ~UpdatingAppDownload() override;

    // Throws with the text the failure dialog shows; percentage and speed are then unknown and
    // the step stays as it was. Nothing is fetched for a version that is no safe file name.
    QCoro::Task<> run(QString targetVersion);

    // The file of `targetVersion` inside the temporary folder; nothing for an unsafe version.
    std::optional<QString> installerPath(const QString& targetVersion) const;
    QString folder() const;

    std::optional<double> progress() const { return m_progress; } // 0..1; nothing shows "--"
    qint64 receivedBytes() const { return m_received; }
    std::optional<double> speed() const { return m_speed; } // bytes per second
    UpdateSubStatus subStatus() const { return m_subStatus; }
    bool isSampling() const { return m_speedTimer.isActive(); }

    // A progress report of the transfer; `total` 0 or less when the server sent no length.
    void onProgress(qint64 received, qint64 total);
    // The speed sampler's tick: the bytes since the last sample over the time since then.
    void sampleSpeed();

signals:
    void changed();

private:
    QString prepareFolder() const;
    QCoro::Task<> fetch(QUrl url, QString path);
    void install(const QString& path);
    void markFailed();

    // The transfer is cut when the screen goes, so that its network thread ends with it rather
    // than racing the application's tear-down; `m_closing` tells the resumed coroutine.
    QPointer<QNetworkReply> m_reply;
    bool m_closing = false;
    UpdatingAppEnvironment m_env;
    QTimer m_speedTimer;
    std::optional<double> m_progress;
    qint64 m_received = 0;
    std::optional<double> m_speed;
    qint64 m_lastSampled = 0;
    std::optional<QDateTime> m_lastSampleTime;
    UpdateSubStatus m_subStatus = UpdateSubStatus::Downloading;
};

} // namespace orvo
