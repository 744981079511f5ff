#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the friend requests tab until that screen is built.
class FriendRequestPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit FriendRequestPage(QWidget* parent = nullptr);
};

} // namespace orvo
