#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the sign-in page until that screen is built.
class LoginPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit LoginPage(QWidget* parent = nullptr);
};

} // namespace orvo
