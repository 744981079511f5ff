#pragma once

#include "widgets/dialogs/dialog_card.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <memory>

namespace orvo {

class Clock;
class ConfirmDialog;
class CancelToken;
class PlatformService;
class ThemedLabel;

struct FileDownloadTimings {
    std::chrono::milliseconds tick{1000};              // progress text and speed sample
    std::chrono::milliseconds closeAfterDone{1000};    // "下载完成" stays this long
    std::chrono::milliseconds closeAfterFailure{3000}; // "下载失败: …" stays this long
};

// Downloads one file to a place the user picks, through PlatformService::downloadFile (which
// asks for the target first). Shows the file name, a status line (size, total and speed once a
// second) and a progress bar, and closes itself when the transfer ends. Closing by hand during
// the transfer asks first and then cancels it.
class FileDownloadDialog : public DialogCard {
    Q_OBJECT
public:
    FileDownloadDialog(QString fileName, QString url, PlatformService& platform,
                       FileDownloadTimings timings = {}, QWidget* parent = nullptr);
    ~FileDownloadDialog() override;

    // Opens the dialog over `context`'s window (a tap outside does not close it) and completes
    // when it has closed.
    static QCoro::Task<> show(QWidget* context, QString fileName, QString url);
    // Opens the dialog with the platform service of the current AppContext; null when there is
    // no overlay host.
    static FileDownloadDialog* open(QWidget* context, const QString& fileName, const QString& url,
                                    FileDownloadTimings timings = {});

    QString statusText() const { return m_status; }
    qreal progress() const { return m_progress; } // 0 .. 1
    bool isDownloading() const { return m_downloading; }
    double speedKBps() const { return m_speed; }
    // The confirmation opened by a close request, while it exists.
    ConfirmDialog* confirmation() const { return m_confirmation; }

    // The close icon, "取消" and Esc: asks first while downloading, else closes.
    void requestClose();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startDownload();
    void onProgress(qint64 received, qint64 total);
    void onDone();
    void onError(const QString& error);
    void downloadReleased();
    void tick();
    void calculateDownloadSpeed();
    QString formatProgress() const;
    static QString formatSpeed(double kbPerSecond);
    void safeCloseDialog();
    bool isStillShown() const;
    void refresh();

    QString m_fileName;
    QString m_url;
    PlatformService& m_platform;
    Clock& m_clock;
    FileDownloadTimings m_timings;
    std::shared_ptr<CancelToken> m_cancel;
    QTimer m_tick;

    QString m_status;
    qreal m_progress = 0.0;
    bool m_downloading = false;
    bool m_ended = false; // the completion or error callback has run
    qint64 m_received = 0;
    qint64 m_total = 0;
    double m_speed = 0.0;
    QDateTime m_lastSampleTime;
    qint64 m_lastSampleBytes = 0;
    bool m_cancelRequested = false;
    bool m_closed = false;
    QPointer<ConfirmDialog> m_confirmation;

    ThemedLabel* m_statusLabel = nullptr;
    QWidget* m_bar = nullptr;
};

} // namespace orvo
