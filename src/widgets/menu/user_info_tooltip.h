#pragma once

#include "models/user.h"

#include <QPointer>
#include <QWidget>

namespace orvo {

class GlyphTextButton;
class UserProfileCard;

// The small popup of the menu's avatar: the signed-in user's card with "用户设置" and "退出登录"
// below it, its left edge 72 px right of the avatar and its bottom on the window's bottom edge.
class UserInfoTooltip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 280;
    static constexpr int kMinHeight = 200;

    // Opens the popup next to `avatar`; null (and nothing shown) without a signed-in user, an
    // avatar that is not laid out, or an overlay host.
    static UserInfoTooltip* showUserInfo(QWidget* avatar);

    UserInfoTooltip(const User& user, QWidget* parent = nullptr);

    GlyphTextButton* settingsButton() const { return m_settings; }
    GlyphTextButton* signOutButton() const { return m_signOut; }
    UserProfileCard* card() const { return m_card; }

    // The actions of the two buttons: both close the popup first.
    void openSettings();
    void askSignOut();

private:
    UserProfileCard* m_card = nullptr;
    GlyphTextButton* m_settings = nullptr;
    GlyphTextButton* m_signOut = nullptr;
};

} // namespace orvo
