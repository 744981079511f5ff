#pragma once

#include "models/sys/version_check_result.h"
#include "models/update_status.h"
#include "pages/updating_app_environment.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>

class QAbstractButton;
class QLabel;
class QTextBrowser;

namespace orvo {

class OverlayHost;
class UpdatingAppDownload;

// The one screen of the self-update gate, dark and full-window: the logo and the product name,
// then either "正在检查更新..." or the update in progress: the new version's release notes, the
// step, the progress bar with its percentage and the speed. The running version sits at the
// bottom, a close button at the top right; the top 32 px move the window.
class UpdatingPage : public QWidget {
    Q_OBJECT
public:
    UpdatingPage(UpdateStatus status, std::optional<VersionCheckResult> result,
                 UpdatingAppEnvironment environment, QWidget* parent = nullptr);
    ~UpdatingPage() override;

    UpdateStatus status() const { return m_status; }
    const std::optional<VersionCheckResult>& result() const { return m_result; }
    // The running version the screen shows; empty while unknown.
    QString getCurrentVersion() const { return m_env.currentVersion; }

    // What the screen shows.
    QString statusText() const;  // "正在检查更新..." while checking, empty otherwise
    QString headingText() const; // empty when there is no heading
    QString stepText() const;
    QString percentText() const;
    QString speedText() const;
    QString versionText() const;
    QTextBrowser* notesView() const { return m_notes; }
    QAbstractButton* closeButton() const { return m_close; }
    // The download of an update screen with a target version; null otherwise.
    UpdatingAppDownload* download() const { return m_download; }

    // "--" while unknown, else the whole percentage ("46%").
    static QString formatPercent(std::optional<double> progress);
    // "--" while unknown, else the formatted size of the whole bytes per second and "/s".
    static QString formatSpeed(std::optional<double> bytesPerSecond);

    // The height of the strip that moves the window.
    static constexpr int kDragHeight = 32;

signals:
    // The download or installation failed with `error` (after the diagnostic line).
    void updateFailed(const QString& error);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildUpdating();
    void refresh();
    QCoro::Task<> runDownload();
    QCoro::Task<> askClose();
    QCoro::Task<bool> ask(QString title, QString content, ConfirmDialogOptions options);
    QCoro::Task<> askRetry(QString error);
    void scheduleRetryQuestion(const QString& error);
    void placeCorners();

    UpdateStatus m_status;
    std::optional<VersionCheckResult> m_result;
    UpdatingAppEnvironment m_env;
    UpdatingAppDownload* m_download = nullptr;
    QWidget* m_logo = nullptr;
    QLabel* m_statusLabel = nullptr;
    QLabel* m_heading = nullptr;
    QTextBrowser* m_notes = nullptr;
    QLabel* m_step = nullptr;
    QWidget* m_bar = nullptr;
    QLabel* m_percent = nullptr;
    QLabel* m_speed = nullptr;
    QLabel* m_version = nullptr;
    QAbstractButton* m_close = nullptr;
    bool m_closeAsked = false;
};

// The root of the screen tree while the gate runs, instead of the main application: the update
// screen with its own overlay for the dialogs. Start-up installs it with `Checking`, and, when an
// update is due, replaces it by a new one with `Updating` and the answer.
class UpdatingApp : public QWidget {
    Q_OBJECT
public:
    UpdatingApp(UpdateStatus status, std::optional<VersionCheckResult> result,
                UpdatingAppEnvironment environment, QWidget* parent = nullptr);
    ~UpdatingApp() override;

    UpdatingPage* page() const { return m_page; }
    OverlayHost* overlay() const { return m_overlay; }

private:
    UpdatingPage* m_page;
    OverlayHost* m_overlay;
};

} // namespace orvo
