#include "pages/channel/hot_channel_page.h"

namespace orvo {

HotChannelPage::HotChannelPage(QWidget* parent)
    : PlaceholderPage(QStringLiteral("HotChannelPage"), {}, nullptr, parent) {}

} // namespace orvo
