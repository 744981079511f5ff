#include "pages/channel/channel_page.h"

namespace orvo {

ChannelPage::ChannelPage(const QString& channelId, const std::optional<QString>& subChannel, QWidget* child,
                         QWidget* parent)
    : PlaceholderPage(QStringLiteral("ChannelPage"),
                      {{QStringLiteral("channelId"), channelId}, {QStringLiteral("subChannel"), subChannel}},
                      child, parent) {}

void ChannelPage::setSubChannel(const std::optional<QString>& subChannel) {
    setArgument(QStringLiteral("subChannel"), subChannel);
}

} // namespace orvo
