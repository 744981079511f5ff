#pragma once

#include "models/tray_message_data.h"
#include "services/window_host_channel.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <memory>
#include <vector>

class QWidget;

namespace orvo {

class TrayPreviewPopup;

// The window host inside this process: it raises the main window and keeps the list of tray
// messages, which it previews in a popup next to the tray icon while the pointer rests there.
// Clicking a message or "ignore all" in the preview calls the client back.
class LocalWindowHost final : public QObject, public WindowHostChannel {
    Q_OBJECT
public:
    struct Options {
        // How long the preview stays after the pointer left the icon (or the preview itself), so
        // that the pointer can travel from the icon into the preview.
        std::chrono::milliseconds hideDelay{400};
    };

    explicit LocalWindowHost(QObject* parent = nullptr);
    explicit LocalWindowHost(Options options, QObject* parent = nullptr);
    ~LocalWindowHost() override;

    // The window that "setWindowToForeground" shows, restores and activates.
    void setMainWindow(QWidget* window);
    // Replaces that default, for a platform that must force its way to the foreground.
    void setForegroundHandler(std::function<void()> handler);

    QCoro::Task<> invokeMethod(QString method, QVariantMap arguments = {}) override;

    // Held messages, the most recently added or updated first.
    const std::vector<TrayMessageData>& messages() const { return m_messages; }
    bool isPreviewVisible() const;
    TrayPreviewPopup* preview(); // created on first use

private:
    void bringToFront();
    void showPreview(std::optional<QRect> icon);
    void upsert(TrayMessageData message);
    bool erase(const QString& id); // without refreshing the preview
    void remove(const QString& id);
    void refreshPreview();
    void hidePreview();
    void onPreviewClicked(const QString& id);
    void onIgnoreAll();

    Options m_options;
    QPointer<QWidget> m_window;
    std::function<void()> m_foreground;
    std::vector<TrayMessageData> m_messages;
    std::unique_ptr<TrayPreviewPopup> m_preview;
    QTimer m_hideTimer;
};

} // namespace orvo
