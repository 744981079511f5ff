#include "pages/store/store_page.h"

namespace orvo {

StorePage::StorePage(QWidget* parent) : PlaceholderPage(QStringLiteral("StorePage"), {}, nullptr, parent) {}

} // namespace orvo
