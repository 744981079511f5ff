#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the friends shell page until that screen is built.
class FriendPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit FriendPage(QWidget* child, QWidget* parent = nullptr);
};

} // namespace orvo
