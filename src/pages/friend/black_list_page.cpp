#include "pages/friend/black_list_page.h"

namespace orvo {

BlackListPage::BlackListPage(QWidget* parent)
    : PlaceholderPage(QStringLiteral("BlackListPage"), {}, nullptr, parent) {}

} // namespace orvo
