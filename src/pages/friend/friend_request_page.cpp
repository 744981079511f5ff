#include "pages/friend/friend_request_page.h"

namespace orvo {

FriendRequestPage::FriendRequestPage(QWidget* parent)
    : PlaceholderPage(QStringLiteral("FriendRequestPage"), {}, nullptr, parent) {}

} // namespace orvo
