#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for a server's renewal page until that screen is built.
class ServerRenewalPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ServerRenewalPage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
