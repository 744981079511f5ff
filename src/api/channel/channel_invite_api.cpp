#include "api/channel/channel_invite_api.h"

#include "api/user/answer_body.h"
#include "foundation/url_encoding.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<JoinChannelResult> ChannelInviteApi::joinChannel(QString code) {
    return readBody(m_api.post(QStringLiteral("/channelInvite/joinChannel/") + apiPathSegment(code)),
                    &JoinChannelResult::fromJson);
}

QString ChannelInviteApi::locationOf(const JoinChannelResult& joined) {
    return QStringLiteral("/channel/") + apiPathSegment(joined.id) + QLatin1Char('/') +
           apiPathSegment(joined.defaultChannel);
}

} // namespace orvo
