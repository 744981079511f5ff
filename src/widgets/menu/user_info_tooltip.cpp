#include "widgets/menu/user_info_tooltip.h"

#include "foundation/async.h"
#include "services/user/user_service.h"
#include "theme/theme_helper.h"
#include "widgets/dialogs/confirm_dialog.h"
#include "widgets/dialogs/themed_label.h"
#include "widgets/form/theme_watch.h"
#include "widgets/menu/glyph_text_button.h"
#include "widgets/menu/shell_icons.h"
#include "widgets/menu/texts.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/settings/settings_overlay.h"
#include "widgets/settings/sign_out.h"
#include "widgets/user/user_avatar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace orvo {

namespace {

// The card's plain surface: rounded, in the card colour.
class CardSurface : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeHelper::dividerColor(), 1));
        p.setBrush(ThemeHelper::cardColor());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    }
};

ThemedLabel* plainLabel(const QString& text, ThemedLabel::ColorSource color, int size, QWidget* parent,
                        QFont::Weight weight = QFont::Normal) {
    auto* label = new ThemedLabel(text, std::move(color), size, parent, weight);
    label->setTextFormat(Qt::PlainText); // names and introductions come from users
    label->setWordWrap(true);
    return label;
}

} // namespace

UserInfoTooltip::UserInfoTooltip(const User& user, QWidget* parent) : QWidget(parent) {
    setFixedWidth(kWidth);
    setMinimumHeight(kMinHeight);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new CardSurface(this);
    followTheme(card);
    outer->addWidget(card);
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addWidget(new UserAvatar(user.headPortrait, 64, std::nullopt, {}, QStringLiteral("person"), card),
                      0, Qt::AlignLeft);
    column->addWidget(plainLabel(user.nickname, &ThemeHelper::textColor, 18, card, QFont::Bold));
    if (!user.nicknameCode.isEmpty())
        column->addWidget(plainLabel(user.nicknameCode, &ThemeHelper::secondaryTextColor, 12, card));
    if (!user.introduction.isEmpty()) {
        ThemedLabel* intro = plainLabel(user.introduction, &ThemeHelper::secondaryTextColor, 13, card);
        intro->setMaximumLines(3);
        column->addWidget(intro);
    }
    column->addStretch(1);
    auto* actions = new QHBoxLayout;
    actions->setSpacing(0);
    m_settings = new GlyphTextButton(shellIcon(QStringLiteral("settings")), menu_texts::kUserSettings,
                                     &ThemeHelper::primaryColor, card);
    connect(m_settings, &QAbstractButton::clicked, this, &UserInfoTooltip::openSettings);
    m_signOut = new GlyphTextButton(shellIcon(QStringLiteral("logout")), menu_texts::kSignOut,
                                    &ThemeHelper::errorColor, card);
    connect(m_signOut, &QAbstractButton::clicked, this, &UserInfoTooltip::askSignOut);
    actions->addStretch(1);
    actions->addWidget(m_settings);
    actions->addStretch(1);
    actions->addWidget(m_signOut);
    actions->addStretch(1);
    column->addLayout(actions);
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

void UserInfoTooltip::openSettings() {
    QPointer<QWidget> context = window();
    OverlayHost::closeEnclosingModal(this);
    if (context)
        showSettingsOverlay(context);
}

void UserInfoTooltip::askSignOut() {
    QPointer<QWidget> context = window();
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
