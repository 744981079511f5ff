#include "pages/cloud_server/cloud_server_page.h"

namespace orvo {

CloudServerPage::CloudServerPage(QWidget* parent)
    : PlaceholderPage(QStringLiteral("CloudServerPage"), {}, nullptr, parent) {}

} // namespace orvo
