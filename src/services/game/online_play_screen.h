#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <optional>

namespace orvo {

// What the online-play session shows: the progress overlay of a join and its dialogs. The dialog
// layer implements it and registers it in AppContext once the window's overlay exists.
class OnlinePlayScreen {
public:
    enum class Icon { Warning, Star };

    virtual ~OnlinePlayScreen() = default;

    // Opens the progress overlay (one at a time); its cancel button runs `onCancel` once, unless
    // the overlay was closed before.
    virtual void showGameLoadingPage(std::function<void()> onCancel) = 0;
    // Closes the overlay that is open; once per overlay, so a second close (or a close after the
    // cancel) does nothing.
    virtual void closeGameLoadingPage() = 0;
    virtual bool isGameLoadingPageOpen() const = 0;

    // A question with "取消" and "确定" and the icon in orange; true once confirmed, false for
    // "取消" or any other way of closing it.
    virtual QCoro::Task<bool> ask(QString title, QString body, Icon icon) = 0;
    // A notice with "确定" only, returning at once. `onConfirm` (when set) runs on "确定" and the
    // dialog stays until it completes; `locked` keeps a tap beside it from closing it.
    virtual void notify(QString title, QString body, std::optional<Icon> icon,
                        std::function<QCoro::Task<>()> onConfirm = {}, bool locked = false) = 0;
};

} // namespace orvo
