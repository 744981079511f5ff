#pragma once

#include "widgets/placeholder_page.h"

#include <functional>

namespace orvo {

// Stands in for the purchase page of a new server until that screen is built.
class SelectPackagePage : public PlaceholderPage {
    Q_OBJECT
public:
    SelectPackagePage(const QString& gameId, const QString& gameName, std::function<void()> onBack,
                      QWidget* parent = nullptr);
};

} // namespace orvo
