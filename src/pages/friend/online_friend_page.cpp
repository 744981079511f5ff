#include "pages/friend/online_friend_page.h"

#include "pages/friend/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"

namespace orvo {

namespace {

FriendGridPage::Variant onlineVariant() {
    FriendGridPage::Variant v;
    v.name = QStringLiteral("OnlineFriendPage");
    v.fetch = [](FriendRelationApi& api, PaginationParams paging) { return api.getOnlineFriendList(paging); };
    v.subtitle = [](const FriendInfo&) { return friend_texts::kOnline; };
    v.statusDot = [](const FriendInfo&) -> std::optional<bool> { return true; };
    v.empty.icon = AccountIcon::PersonOff;
    v.empty.iconColor = [] { return ThemeHelper::withOpacity(ThemeHelper::textColor(), 102 / 255.0); };
    v.empty.title = friend_texts::kNoOnlineFriends;
    return v;
}

} // namespace

OnlineFriendPage::OnlineFriendPage(QWidget* parent) : OnlineFriendPage(ApiService::instance(), parent) {}

OnlineFriendPage::OnlineFriendPage(ApiService& api, QWidget* parent)
    : FriendGridPage(api, onlineVariant(), parent) {}

} // namespace orvo
