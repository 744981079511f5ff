#include "pages/friend/all_friend_page.h"

#include "pages/friend/texts.h"
#include "services/api_service.h"
#include "theme/theme_helper.h"

namespace orvo {

namespace {

FriendGridPage::Variant allVariant() {
    FriendGridPage::Variant v;
    v.name = QStringLiteral("AllFriendPage");
    v.fetch = [](FriendRelationApi& api, PaginationParams paging) { return api.getFriendList(paging); };
    v.subtitle = [](const FriendInfo& info) {
        return info.isOnline.value_or(false) ? friend_texts::kOnline : friend_texts::kOffline;
    };
    v.statusDot = [](const FriendInfo& info) { return info.isOnline; };
    v.empty.icon = AccountIcon::Group;
    v.empty.iconColor = [] { return ThemeHelper::withOpacity(ThemeHelper::textColor(), 64 / 255.0); };
    v.empty.title = friend_texts::kNoFriends;
    return v;
}

} // namespace

AllFriendPage::AllFriendPage(QWidget* parent) : AllFriendPage(ApiService::instance(), parent) {}

AllFriendPage::AllFriendPage(ApiService& api, QWidget* parent) : FriendGridPage(api, allVariant(), parent) {}

} // namespace orvo
