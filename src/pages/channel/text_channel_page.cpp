#include "pages/channel/text_channel_page.h"

namespace orvo {

TextChannelPage::TextChannelPage(const QString& channelId, const QString& subChannel, QWidget* parent)
    : PlaceholderPage(QStringLiteral("TextChannelPage"),
                      {{QStringLiteral("channelId"), channelId}, {QStringLiteral("subChannel"), subChannel}},
                      nullptr, parent) {}

} // namespace orvo
