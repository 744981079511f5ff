#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the channel invitation page until that screen is built.
class ChannelInvitePage : public PlaceholderPage {
    Q_OBJECT
public:
    explicit ChannelInvitePage(const QString& code, QWidget* parent = nullptr);
};

} // namespace orvo
