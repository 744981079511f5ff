#include "pages/cloud_server/workshop_page.h"

namespace orvo {

WorkshopPage::WorkshopPage(const QString& serverId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("WorkshopPage"), {{QStringLiteral("serverId"), serverId}}, nullptr,
                      parent) {}

} // namespace orvo
