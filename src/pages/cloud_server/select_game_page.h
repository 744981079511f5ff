#pragma once

#include "widgets/placeholder_page.h"

#include <functional>

namespace orvo {

// Stands in for the game picker of a new server until that screen is built.
class SelectGamePage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit SelectGamePage(std::function<void()> onBack, QWidget* parent = nullptr);
};

} // namespace orvo
