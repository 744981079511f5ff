#include "pages/friend/online_friend_page.h"

namespace orvo {

OnlineFriendPage::OnlineFriendPage(QWidget* parent)
    : PlaceholderPage(QStringLiteral("OnlineFriendPage"), {}, nullptr, parent) {}

} // namespace orvo
