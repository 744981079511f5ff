#include "pages/friend/friend_info_page.h"

namespace orvo {

FriendInfoPage::FriendInfoPage(QWidget* child, const QString& activeTab, QWidget* parent)
    : PlaceholderPage(QStringLiteral("FriendInfoPage"), {{QStringLiteral("activeTab"), activeTab}}, child,
                      parent) {}

void FriendInfoPage::setActiveTab(const QString& activeTab) {
    setArgument(QStringLiteral("activeTab"), activeTab);
}

} // namespace orvo
