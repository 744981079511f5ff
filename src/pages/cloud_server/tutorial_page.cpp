#include "pages/cloud_server/tutorial_page.h"

namespace orvo {

TutorialPage::TutorialPage(QWidget* parent)
    : PlaceholderPage(QStringLiteral("TutorialPage"), {}, nullptr, parent) {}

} // namespace orvo
