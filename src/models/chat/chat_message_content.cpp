#include "models/chat/chat_message_content.h"

#include "foundation/iso_time.h"

namespace orvo {

Json ChatMessageContent::toJson() const {
    return Json{{"type", type},
                {"content", content},
                {"createTime", formatIsoDateTime(createTime)},
                {"showTime", showTime}};
}

} // namespace orvo
