#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for one sub-channel's page until that screen is built.
class TextChannelPage : public PlaceholderPage {
    Q_OBJECT
public:
    TextChannelPage(const QString& channelId, const QString& subChannel, QWidget* parent = nullptr);
};

} // namespace orvo
