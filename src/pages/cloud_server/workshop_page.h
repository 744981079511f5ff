#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for a server's workshop mods until that screen is built.
class WorkshopPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit WorkshopPage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
