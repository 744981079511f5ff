#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the store page until that screen is built.
class StorePage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit StorePage(QWidget* parent = nullptr);
};

} // namespace orvo
