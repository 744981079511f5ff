#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the cloud-server home page until that screen is built.
class CloudServerPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit CloudServerPage(QWidget* parent = nullptr);
};

} // namespace orvo
