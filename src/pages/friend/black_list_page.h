#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the blacklist tab until that screen is built.
class BlackListPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit BlackListPage(QWidget* parent = nullptr);
};

} // namespace orvo
