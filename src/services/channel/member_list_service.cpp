#include "services/channel/member_list_service.h"

#include "app/app_context.h"
#include "foundation/preferences.h"

namespace orvo {

MemberListService& MemberListService::instance() {
    return AppContext::current().get<MemberListService>();
}

QString MemberListService::preferenceKey(const QString& channelId) {
    return QStringLiteral("member_list_") + channelId;
}

bool MemberListService::getExpanded(const QString& channelId) {
    const auto known = m_choices.constFind(channelId);
    if (known != m_choices.cend())
        return *known;
    const bool shown = m_prefs.value(preferenceKey(channelId), true).toBool();
    m_choices.insert(channelId, shown);
    return shown;
}

void MemberListService::setExpanded(const QString& channelId, bool shown) {
    m_prefs.setValue(preferenceKey(channelId), shown);
    m_choices.insert(channelId, shown);
}

} // namespace orvo
