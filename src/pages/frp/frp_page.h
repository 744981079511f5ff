#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the relaying information page until that screen is built.
class FrpPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit FrpPage(QWidget* parent = nullptr);
};

} // namespace orvo
