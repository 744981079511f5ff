#include "pages/games/room_detail_page.h"

namespace orvo {

RoomDetailPage::RoomDetailPage(const QString& roomId, QWidget* parent)
    : PlaceholderPage(QStringLiteral("RoomDetailPage"), {{QStringLiteral("roomId"), roomId}}, nullptr,
                      parent) {}

} // namespace orvo
