#include "pages/channel/channel_invite_page.h"

namespace orvo {

ChannelInvitePage::ChannelInvitePage(const QString& code, QWidget* parent)
    : PlaceholderPage(QStringLiteral("ChannelInvitePage"), {{QStringLiteral("code"), code}}, nullptr,
                      parent) {}

} // namespace orvo
