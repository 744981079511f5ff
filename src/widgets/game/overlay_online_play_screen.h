#pragma once

#include "services/game/online_play_screen.h"
#include "widgets/game/game_loading_page.h"

#include <QPointer>

namespace orvo {

class JoinProgress;

// The online-play session's overlay and dialogs in the window's overlay host. The progress overlay
// is a modal layer that a tap beside the card does not close; it is closed by its own identity, so
// a dialog opened above it (the leave offer, a confirmation) is never closed in its place.
class OverlayOnlinePlayScreen final : public OnlinePlayScreen {
public:
    explicit OverlayOnlinePlayScreen(JoinProgress& progress) : m_progress(progress) {}

    void showGameLoadingPage(std::function<void()> onCancel) override;
    void closeGameLoadingPage() override;
    bool isGameLoadingPageOpen() const override;
    QCoro::Task<bool> ask(QString title, QString body, Icon icon) override;
    void notify(QString title, QString body, std::optional<Icon> icon,
                std::function<QCoro::Task<>()> onConfirm, bool locked) override;

    GameLoadingPage* loadingPage() const { return m_page; }

private:
    void cancelLoading();

    JoinProgress& m_progress;
    QPointer<GameLoadingPage> m_page;
    std::function<void()> m_onCancel;
    // Set when the open overlay has been closed once (by the session or the cancel button).
    bool m_closed = true;
};

} // namespace orvo
