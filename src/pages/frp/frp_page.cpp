#include "pages/frp/frp_page.h"

namespace orvo {

FrpPage::FrpPage(QWidget* parent) : PlaceholderPage(QStringLiteral("FrpPage"), {}, nullptr, parent) {}

} // namespace orvo
