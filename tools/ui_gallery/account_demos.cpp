#include "account_demos.h"

#include "gallery_window.h"
#include "models/user.h"
#include "models/user/user_badge.h"
#include "widgets/badge/badge_selector.h"
#include "widgets/badge/badge_tooltip.h"
#include "widgets/channel/channel_text_icon.h"
#include "widgets/channel/role_tag.h"
#include "widgets/toast_manager.h"
#include "widgets/user/user_avatar.h"
#include "widgets/user/user_profile_card.h"

#include <QBoxLayout>
#include <QPointer>
#include <memory>

namespace orvo::gallery {

namespace {

const char* kLogo = "assets/images/app/app_logo.png";

UserBadge demoBadge(const char* id, const char* title, const char* link, const char* intro, int daysAgo) {
    UserBadge b;
    b.id = QString::fromUtf8(id);
    b.badgeId = b.id;
    b.title = QString::fromUtf8(title);
    b.link = QString::fromUtf8(link);
    b.introduction = QString::fromUtf8(intro);
    b.createTime = QDateTime::currentDateTime().addDays(-daysAgo);
    return b;
}

std::vector<UserBadge> demoBadges() {
    return {
        demoBadge("b-pioneer", "先锋玩家", kLogo, "欧沃开黑首批注册用户", 410),
        demoBadge("b-wechat", "社交达人", "assets/images/login/wechat.png", "添加了 50 位好友", 120),
        demoBadge("b-qq", "夜猫子", "assets/images/login/qq.png", "凌晨两点仍在线开黑", 30),
        demoBadge("b-broken", "失踪的徽章", "assets/images/none.png", "", 3),
    };
}

User demoUser() {
    User u;
    u.id = QStringLiteral("10001");
    u.nickname = QStringLiteral("欧沃小队长");
    u.nicknameCode = QStringLiteral("欧沃小队长#1001");
    u.headPortrait = QString::fromUtf8(kLogo);
    u.background = QStringLiteral("assets/images/login/login_bg.jpg");
    u.introduction =
        QStringLiteral(R"([{"insert":"热爱开黑的欧沃玩家，"},{"insert":"周末","attributes":{"bold":true}},)"
                       R"({"insert":"常驻生存服，欢迎组队！\n"}])");
    u.isOnline = true;
    return u;
}

void buildAvatars(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("头像 UserAvatar"));
    row->addWidget(new UserAvatar(QString::fromUtf8(kLogo), 72, true));
    row->addWidget(new UserAvatar(QString::fromUtf8(kLogo), 48, false));
    row->addWidget(new UserAvatar(QString::fromUtf8(kLogo), 40));
    row->addWidget(new UserAvatar(QString(), 40, true));
    row->addWidget(new UserAvatar(QStringLiteral("https://127.0.0.1:1/broken.png"), 40, false));
    row->addWidget(new UserAvatar(
        QString(), 40, std::nullopt, [] { ToastManager::showInfo(QStringLiteral("点了群聊头像")); },
        QStringLiteral("group")));
    row->addWidget(new UserAvatar(QString(), 32, true));
    row->addStretch();
}

void buildChips(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("角色与频道图标 RoleTag / ChannelTextIcon"));
    row->addWidget(new RoleTag(QStringLiteral("服主"), QStringLiteral("#FFB74DFF"), QStringLiteral("single"),
                               false, 32, 16, 13));
    row->addWidget(new RoleTag(QStringLiteral("元老玩家"), QStringLiteral("#FF6B6BFF,#7986CBFF"),
                               QStringLiteral("gradient"), false, 32, 16, 13));
    row->addWidget(new RoleTag(QStringLiteral("默认"), QStringLiteral("#DEFAULT"), QStringLiteral("single"),
                               false, 32, 16, 13));
    row->addWidget(new RoleTag(QStringLiteral("一个很长很长的角色名"), QStringLiteral("#4DD599"),
                               QStringLiteral("single"), true, 28, 12, 12));
    row->addSpacing(24);
    row->addWidget(new ChannelTextIcon(QStringLiteral("Minecraft 生存服"), 48));
    row->addWidget(new ChannelTextIcon(QStringLiteral("🎮 游戏大厅"), 48, std::nullopt, true));
    row->addWidget(new ChannelTextIcon(QString(), 48));
    row->addWidget(new ChannelTextIcon(QStringLiteral("欧沃"), 48, QString::fromUtf8(kLogo)));
    row->addWidget(new ChannelTextIcon(QStringLiteral("欧沃"), 64, QString::fromUtf8(kLogo), true));
    row->addStretch();
}

void buildBadges(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("徽章 BadgeSelector / BadgeTooltip"));
    // The demo holds the worn list, as the settings page does, and hands each change back.
    auto worn = std::make_shared<QStringList>(QStringList{QStringLiteral("b-qq")});
    auto holder = std::make_shared<QPointer<BadgeSelector>>();
    auto* selector = new BadgeSelector(demoBadges(), *worn, [worn, holder](const QStringList& next) {
        *worn = next;
        if (*holder)
            (*holder)->setWornBadgeIds(next);
        ToastManager::showInfo(QStringLiteral("佩戴: ") + next.join(QStringLiteral(", ")));
    });
    *holder = selector;
    row->addWidget(selector);
    auto* empty = new BadgeSelector({}, {}, [](const QStringList&) {});
    row->addWidget(empty);
    row->addSpacing(24);
    for (const UserBadge& badge : demoBadges())
        row->addWidget(new BadgeTooltip(badge.toJson()));
    row->addWidget(new BadgeTooltip(Json::object()));
    row->addStretch();
}

void buildCards(GalleryWindow& window) {
    QBoxLayout* row = window.addSection(QStringLiteral("用户卡片 UserProfileCard"));
    UserProfileCardOptions full;
    full.user = demoUser();
    std::vector<UserBadge> badges = demoBadges();
    badges.resize(3);
    full.badges = badges;
    full.showOnlineState = true;
    auto* card = new UserProfileCard(full);
    card->setFixedWidth(280);
    row->addWidget(card, 0, Qt::AlignTop);

    UserProfileCardOptions plain;
    User quiet = demoUser();
    quiet.nickname = QStringLiteral("一个名字特别特别长的用户会被省略号截断");
    quiet.introduction = QStringLiteral(R"([{"insert":"\n"}])");
    quiet.background.clear();
    quiet.headPortrait.clear();
    plain.user = quiet;
    plain.minHeight = 200;
    auto* small = new UserProfileCard(plain);
    small->setFixedWidth(280);
    row->addWidget(small, 0, Qt::AlignTop);

    auto* none = new UserProfileCard(UserProfileCardOptions{});
    none->setFixedWidth(280);
    row->addWidget(none, 0, Qt::AlignTop);
    row->addStretch();
}

} // namespace

void addAccountDemos(GalleryWindow& window) {
    buildAvatars(window);
    buildChips(window);
    buildBadges(window);
    buildCards(window);
}

} // namespace orvo::gallery
