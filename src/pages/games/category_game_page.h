#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the games of one class or of a search until that screen is built.
class CategoryGamePage : public PlaceholderPage {
    Q_OBJECT
public:
    CategoryGamePage(const QString& classId, const QString& className, const std::optional<QString>& search,
                     QWidget* parent = nullptr);
};

} // namespace orvo
