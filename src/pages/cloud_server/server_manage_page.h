#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the management shell page of one server until that screen is built.
class ServerManagePage : public PlaceholderPage {
    Q_OBJECT
public:
    ServerManagePage(const QString& serverId, QWidget* child, QWidget* parent = nullptr);
};

} // namespace orvo
