#pragma once

#include "pages/friend/friend_grid_page.h"

namespace orvo {

// "全部": every friend; a card reads "在线" or "离线" by the friend's state, with the matching dot
// (none when the list does not say).
class AllFriendPage : public FriendGridPage {
    Q_OBJECT
public:
    explicit AllFriendPage(QWidget* parent = nullptr);
    explicit AllFriendPage(ApiService& api, QWidget* parent = nullptr);
};

} // namespace orvo
