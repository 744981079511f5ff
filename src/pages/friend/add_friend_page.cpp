#include "pages/friend/add_friend_page.h"

namespace orvo {

AddFriendPage::AddFriendPage(QWidget* parent)
    : PlaceholderPage(QStringLiteral("AddFriendPage"), {}, nullptr, parent) {}

} // namespace orvo
