#pragma once

#include "widgets/placeholder_page.h"

namespace orvo {

// Stands in for the channel shell page until that screen is built.
class ChannelPage : public PlaceholderPage {
    Q_OBJECT
public:
    ChannelPage(const QString& channelId, const std::optional<QString>& subChannel, QWidget* child,
                QWidget* parent = nullptr);
    std::optional<QString> subChannel() const { return argument(QStringLiteral("subChannel")); }
    void setSubChannel(const std::optional<QString>& subChannel);
};

} // namespace orvo
