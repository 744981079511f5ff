#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the add-friend tab until that screen is built.
class AddFriendPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit AddFriendPage(QWidget* parent = nullptr);
};

} // namespace orvo
