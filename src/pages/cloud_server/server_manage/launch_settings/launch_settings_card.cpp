#include "pages/cloud_server/server_manage/launch_settings/launch_settings_card.h"

#include <QVBoxLayout>

namespace orvo {

LaunchSettingsCard::LaunchSettingsCard(QWidget* parent) : CardBox(8, Edge::None, parent) {
    addShadow(4, 40);
    m_body = new QVBoxLayout(this);
    m_body->setContentsMargins(16, 16, 16, 16);
    m_body->setSpacing(8);
}

} // namespace orvo
