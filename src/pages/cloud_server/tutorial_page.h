#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the cloud-server tutorial page until that screen is built.
class TutorialPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit TutorialPage(QWidget* parent = nullptr);
};

} // namespace orvo
