#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the all friends tab until that screen is built.
class AllFriendPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit AllFriendPage(QWidget* parent = nullptr);
};

} // namespace orvo
