#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the hot games page until that screen is built.
class HotGamePage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit HotGamePage(const QString& className, QWidget* parent = nullptr);
};

} // namespace orvo
