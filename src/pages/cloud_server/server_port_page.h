#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for a server's ports until that screen is built.
class ServerPortPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ServerPortPage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
