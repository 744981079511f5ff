#pragma once

#include <QCoro/QCoroTask>
#include <QRect>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <stdexcept>

namespace orvo {

struct TrayMessageData;

// The window host could not carry a call out (no window, an unknown method, bad arguments).
class WindowHostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The method channel to the window host: the part that owns the main window's native side and
// previews tray messages next to the tray icon. Calls carry maps of texts, integers and truth
// values. Every call may be awaited; a failure arrives as an exception (WindowHostError or other).
class WindowHostChannel {
public:
    static constexpr const char* kName = "orvo.window.channel";

    // Client → host.
    static constexpr const char* kSetWindowToForeground = "setWindowToForeground";
    static constexpr const char* kShowTrayPreview = "showTrayPreview"; // {"x","y","width","height"} or none
    static constexpr const char* kOnTrayMouseLeave = "onTrayMouseLeave";
    static constexpr const char* kAddOrUpdateTrayMessage = "addOrUpdateTrayMessage"; // a tray-message map
    static constexpr const char* kRemoveTrayMessage = "removeTrayMessage";           // {"id"}
    static constexpr const char* kClearAllTrayMessages = "clearAllTrayMessages";
    // Host → client.
    static constexpr const char* kOnTrayMessageClick =
        "onTrayMessageClick"; // {"id","type","channelId","subChannelId"}
    static constexpr const char* kOnTrayIgnoreAll = "onTrayIgnoreAll";

    using MethodCallHandler = std::function<void(const QString& method, const QVariantMap& arguments)>;

    virtual ~WindowHostChannel() = default;

    // One call to the host; an empty map is a call without arguments.
    virtual QCoro::Task<> invokeMethod(QString method, QVariantMap arguments = {}) = 0;

    // Where the host's calls go; one handler, replaced by a later one. Without one they are dropped.
    void setMethodCallHandler(MethodCallHandler handler) { m_handler = std::move(handler); }
    bool hasMethodCallHandler() const { return bool(m_handler); }

    // The calls of the contract, by name.
    QCoro::Task<> setWindowToForeground() { return invokeMethod(kSetWindowToForeground); }
    QCoro::Task<> showTrayPreview(std::optional<QRect> iconRect);
    QCoro::Task<> onTrayMouseLeave() { return invokeMethod(kOnTrayMouseLeave); }
    QCoro::Task<> addOrUpdateTrayMessage(const TrayMessageData& message);
    QCoro::Task<> removeTrayMessage(const QString& id);
    QCoro::Task<> clearAllTrayMessages() { return invokeMethod(kClearAllTrayMessages); }

    // The rectangle of a "showTrayPreview" map, when it carries all four integers.
    static std::optional<QRect> rectFromArguments(const QVariantMap& arguments);
    static QVariantMap rectArguments(const QRect& rect);

protected:
    // The host side: hands a call to the client's handler.
    void callClient(const QString& method, const QVariantMap& arguments = {}) const {
        if (m_handler)
            m_handler(method, arguments);
    }

private:
    MethodCallHandler m_handler;
};

} // namespace orvo
