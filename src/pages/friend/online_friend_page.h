#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the online friends tab until that screen is built.
class OnlineFriendPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit OnlineFriendPage(QWidget* parent = nullptr);
};

} // namespace orvo
