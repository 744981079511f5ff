#include "services/local_window_host.h"

#include "widgets/tray_preview_popup.h"

#include <QWidget>
#include <algorithm>

namespace orvo {

LocalWindowHost::LocalWindowHost(QObject* parent) : LocalWindowHost(Options(), parent) {}

LocalWindowHost::LocalWindowHost(Options options, QObject* parent) : QObject(parent), m_options(options) {
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(m_options.hideDelay);
    connect(&m_hideTimer, &QTimer::timeout, this, &LocalWindowHost::hidePreview);
}

LocalWindowHost::~LocalWindowHost() = default;

void LocalWindowHost::setMainWindow(QWidget* window) {
    m_window = window;
}

void LocalWindowHost::setForegroundHandler(std::function<void()> handler) {
    m_foreground = std::move(handler);
}

QCoro::Task<> LocalWindowHost::invokeMethod(QString method, QVariantMap arguments) {
    if (method == QLatin1String(kSetWindowToForeground)) {
        bringToFront();
    } else if (method == QLatin1String(kShowTrayPreview)) {
        showPreview(rectFromArguments(arguments));
    } else if (method == QLatin1String(kOnTrayMouseLeave)) {
        if (isPreviewVisible())
            m_hideTimer.start();
    } else if (method == QLatin1String(kAddOrUpdateTrayMessage)) {
        TrayMessageData message = TrayMessageData::fromMap(arguments);
        if (message.id.isEmpty())
            throw WindowHostError("addOrUpdateTrayMessage: the message has no id");
        upsert(std::move(message));
    } else if (method == QLatin1String(kRemoveTrayMessage)) {
        remove(arguments.value(QStringLiteral("id")).toString());
    } else if (method == QLatin1String(kClearAllTrayMessages)) {
        m_messages.clear();
        refreshPreview();
    } else {
        throw WindowHostError("the window host has no method " + method.toStdString());
    }
    co_return;
}

bool LocalWindowHost::isPreviewVisible() const {
    return m_preview && m_preview->isVisible();
}

TrayPreviewPopup* LocalWindowHost::preview() {
    if (!m_preview) {
        m_preview = std::make_unique<TrayPreviewPopup>();
        connect(m_preview.get(), &TrayPreviewPopup::messageClicked, this, &LocalWindowHost::onPreviewClicked);
        connect(m_preview.get(), &TrayPreviewPopup::ignoreAllClicked, this, &LocalWindowHost::onIgnoreAll);
        connect(m_preview.get(), &TrayPreviewPopup::pointerEntered, &m_hideTimer, &QTimer::stop);
        connect(m_preview.get(), &TrayPreviewPopup::pointerLeft, &m_hideTimer, qOverload<>(&QTimer::start));
        m_preview->setMessages(m_messages);
    }
    return m_preview.get();
}

void LocalWindowHost::bringToFront() {
    if (m_foreground) {
        m_foreground();
        return;
    }
    if (!m_window)
        throw WindowHostError("there is no main window to bring to the front");
    if (m_window->isMinimized())
        m_window->showNormal();
    else
        m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void LocalWindowHost::showPreview(std::optional<QRect> icon) {
    m_hideTimer.stop();
    if (m_messages.empty())
        return; // nothing to preview
    preview()->showNear(icon);
}

void LocalWindowHost::upsert(TrayMessageData message) {
    erase(message.id);
    m_messages.insert(m_messages.begin(), std::move(message));
    refreshPreview();
}

bool LocalWindowHost::erase(const QString& id) {
    const auto it = std::remove_if(m_messages.begin(), m_messages.end(),
                                   [&](const TrayMessageData& m) { return m.id == id; });
    const bool found = it != m_messages.end();
    m_messages.erase(it, m_messages.end());
    return found;
}

void LocalWindowHost::remove(const QString& id) {
    if (erase(id))
        refreshPreview();
}

void LocalWindowHost::refreshPreview() {
    if (!m_preview)
        return;
    m_preview->setMessages(m_messages);
    if (m_messages.empty())
        hidePreview();
}

void LocalWindowHost::hidePreview() {
    m_hideTimer.stop();
    if (m_preview)
        m_preview->hide();
}

void LocalWindowHost::onPreviewClicked(const QString& id) {
    const auto it = std::find_if(m_messages.begin(), m_messages.end(),
                                 [&](const TrayMessageData& m) { return m.id == id; });
    if (it == m_messages.end())
        return;
    const QVariantMap arguments{{QStringLiteral("id"), it->id},
                                {QStringLiteral("type"), it->type},
                                {QStringLiteral("channelId"), it->channelId.value_or(QString())},
                                {QStringLiteral("subChannelId"), it->subChannelId.value_or(QString())}};
    hidePreview();
    callClient(kOnTrayMessageClick, arguments);
}

void LocalWindowHost::onIgnoreAll() {
    hidePreview();
    callClient(kOnTrayIgnoreAll);
}

} // namespace orvo
