#include "widgets/game/overlay_online_play_screen.h"

#include "foundation/diag.h"
#include "services/game/join_progress.h"
#include "services/game/texts.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/game/game_colors.h"
#include "widgets/game/game_loading_page.h"
#include "widgets/game/texts.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/overlay/overlay_host.h"

namespace orvo {

namespace {

QIcon iconFor(OnlinePlayScreen::Icon icon) {
    return shellIcon(icon == OnlinePlayScreen::Icon::Star ? QStringLiteral("star")
                                                          : QStringLiteral("warning"));
}

} // namespace

void OverlayOnlinePlayScreen::showGameLoadingPage(std::function<void()> onCancel) {
    m_closed = false;
    m_onCancel = std::move(onCancel);
    // The progress is shared: the overlay starts from the first text whatever the last join left.
    m_progress.updateGameLoadingMessage(texts::kJoinProgressInitial, 0.0);
    OverlayHost* host = OverlayHost::current();
    if (!host)
        return;
    auto* page = new GameLoadingPage(m_progress);
    QObject::connect(page, &GameLoadingPage::cancelRequested, page, [this] { cancelLoading(); });
    ModalOptions options;
    options.barrierDismissible = false;
    options.barrierColor = QColor(0, 0, 0, 0x80);
    host->openModal(page, std::move(options));
    m_page = page;
}

void OverlayOnlinePlayScreen::closeGameLoadingPage() {
    if (m_closed)
        return;
    m_closed = true;
    m_onCancel = nullptr;
    if (!m_page)
        return;
    if (!OverlayHost::closeEnclosingModal(m_page))
        diag(game_texts::kCloseLoadingFailed + QStringLiteral("layer not found"));
}

bool OverlayOnlinePlayScreen::isGameLoadingPageOpen() const {
    return !m_closed && m_page;
}

void OverlayOnlinePlayScreen::cancelLoading() {
    if (m_closed)
        return;
    m_closed = true;
    const std::function<void()> cancel = std::move(m_onCancel);
    m_onCancel = nullptr;
    try {
        if (cancel)
            cancel();
    } catch (const std::exception& e) {
        diag(game_texts::kCancelLoadingFailed + QString::fromUtf8(e.what()));
    }
    if (m_page)
        OverlayHost::closeEnclosingModal(m_page);
}

QCoro::Task<bool> OverlayOnlinePlayScreen::ask(QString title, QString body, Icon icon) {
    ConfirmDialogOptions options;
    options.icon = iconFor(icon);
    options.iconColor = game_colors::kNoticeOrange;
    QCoro::Task<bool> answer = ConfirmDialog::show(nullptr, title, body, std::move(options));
    co_return co_await std::move(answer);
}

void OverlayOnlinePlayScreen::notify(QString title, QString body, std::optional<Icon> icon,
                                     std::function<QCoro::Task<>()> onConfirm, bool locked) {
    ConfirmDialogOptions options;
    options.showCancel = false;
    options.barrierDismissible = !locked;
    if (icon) {
        options.icon = iconFor(*icon);
        options.iconColor = game_colors::kNoticeOrange;
    }
    if (onConfirm)
        options.onConfirm = std::move(onConfirm);
    showConfirmDialog(nullptr, title, body, std::move(options));
}

} // namespace orvo
