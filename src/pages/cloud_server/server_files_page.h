#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the file manager of one server until that screen is built.
class ServerFilesPage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ServerFilesPage(const QString& serverId, QWidget* parent = nullptr);
};

} // namespace orvo
