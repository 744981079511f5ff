#include "pages/login_page/login_page.h"

namespace orvo {

LoginPage::LoginPage(QWidget* parent) : PlaceholderPage(QStringLiteral("LoginPage"), {}, nullptr, parent) {}

} // namespace orvo
