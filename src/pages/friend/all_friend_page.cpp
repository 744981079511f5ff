#include "pages/friend/all_friend_page.h"

namespace orvo {

AllFriendPage::AllFriendPage(QWidget* parent)
    : PlaceholderPage(QStringLiteral("AllFriendPage"), {}, nullptr, parent) {}

} // namespace orvo
