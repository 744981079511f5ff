#include "utils/chat_local_id.h"

#include "app/app_context.h"
#include "foundation/clock.h"

namespace orvo {

QString ChatLocalId::next() {
    AppContext& context = AppContext::current();
    ChatLocalId* ids = context.find<ChatLocalId>();
    if (!ids)
        ids = &context.provide<ChatLocalId>(std::make_unique<ChatLocalId>());
    return ids->take(context.clock());
}

QString ChatLocalId::take(const Clock& clock) {
    const qint64 now = clock.now().toMSecsSinceEpoch();
    m_last = std::max(now, m_last + 1);
    return QString::number(m_last);
}

} // namespace orvo
