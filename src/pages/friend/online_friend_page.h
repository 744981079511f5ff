#pragma once

#include "pages/friend/friend_grid_page.h"

namespace orvo {

// "在线": the friends the backend reports as online now; every card reads "在线" with the online
// dot. Where the client lands after signing in.
class OnlineFriendPage : public FriendGridPage {
    Q_OBJECT
public:
    explicit OnlineFriendPage(QWidget* parent = nullptr);
    explicit OnlineFriendPage(ApiService& api, QWidget* parent = nullptr);
};

} // namespace orvo
