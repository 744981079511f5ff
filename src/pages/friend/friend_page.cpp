#include "pages/friend/friend_page.h"

namespace orvo {

FriendPage::FriendPage(QWidget* child, QWidget* parent)
    : PlaceholderPage(QStringLiteral("FriendPage"), {}, child, parent) {}

} // namespace orvo
