#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the recommended channels page until that screen is built.
class HotChannelPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit HotChannelPage(QWidget* parent = nullptr);
};

} // namespace orvo
