#include "widgets/menu/user_info_tooltip.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "services/user/user_service.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/menu/glyph_text_button.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/menu/texts.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/settings/settings_overlay.h"
#include "widgets/settings/sign_out.h"
#include "widgets/user/user_profile_card.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orvo {

UserInfoTooltip::UserInfoTooltip(const User& user, QWidget* parent) : QWidget(parent) {
    setFixedWidth(kWidth);
    setMinimumHeight(kMinHeight);
    auto* footer = new QWidget;
    auto* actions = new QHBoxLayout(footer);
    actions->setContentsMargins(0, 12, 0, 0);
    actions->setSpacing(0);
    m_settings = new GlyphTextButton(shellIcon(QStringLiteral("settings")), menu_texts::kUserSettings,
                                     &ThemeHelper::primaryColor, footer);
    connect(m_settings, &QAbstractButton::clicked, this, &UserInfoTooltip::openSettings);
    m_signOut = new GlyphTextButton(shellIcon(QStringLiteral("logout")), menu_texts::kSignOut,
                                    &ThemeHelper::errorColor, footer);
    connect(m_signOut, &QAbstractButton::clicked, this, &UserInfoTooltip::askSignOut);
    actions->addStretch(1);
    actions->addWidget(m_settings);
    actions->addStretch(1);
    actions->addWidget(m_signOut);
    actions->addStretch(1);

    UserProfileCardOptions options;
    options.user = user;
    options.footer = footer;
    options.minHeight = kMinHeight;
    m_card = new UserProfileCard(std::move(options), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_card);
}

UserInfoTooltip* UserInfoTooltip::showUserInfo(QWidget* avatar) {
    if (!avatar || !avatar->isVisible() || avatar->width() <= 0)
        return nullptr;
    UserService* session = AppContext::current().find<UserService>();
    std::optional<User> user = session ? session->getCurrentUser() : std::nullopt;
    OverlayHost* host = OverlayHost::of(avatar);
    if (!user || !host)
        return nullptr;
    const int left = avatar->mapTo(avatar->window(), QPoint(0, 0)).x() + 72;
    auto* popup = new UserInfoTooltip(*user);
    ModalOptions options;
    options.barrierColor = Qt::transparent;
    // The card's measured height, so that its bottom lies on the window's bottom edge.
    options.placeCard = [left](const QRect& area, const QSize& hint) {
        const int height = std::max(hint.height(), kMinHeight);
        return QRect(area.left() + left, area.bottom() + 1 - height, kWidth, height);
    };
    host->openModal(popup, options);
    return popup;
}

// The host that shows this popup is looked up before the popup goes.
void UserInfoTooltip::openSettings() {
    QPointer<OverlayHost> context = OverlayHost::of(this);
    OverlayHost::closeEnclosingModal(this);
    if (context)
        showSettingsOverlay(context);
}

void UserInfoTooltip::askSignOut() {
    QPointer<OverlayHost> context = OverlayHost::of(this);
    OverlayHost::closeEnclosingModal(this);
    if (!context)
        return;
    ConfirmDialogOptions options;
    options.icon = shellIcon(QStringLiteral("logout"));
    options.iconColor = ThemeHelper::errorColor();
    options.onConfirm = []() -> QCoro::Task<> {
        try {
            co_await signOutWithServer();
        } catch (...) {
            // Silent: the API client has shown a refused request; the user stays signed in.
        }
    };
    showConfirmDialog(context, menu_texts::kSignOut, menu_texts::kSignOutQuestion, std::move(options));
}

} // namespace orvo
