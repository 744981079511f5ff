#include "api/channel/next_channel_son.h"

#include "api/user/answer_body.h"

namespace orvo {

std::optional<QString> readNextChannelSon(const Json& body) {
    if (carriesNoData(body))
        return std::nullopt;
    if (!body.is_string() && !body.is_number())
        throw JsonError("body",
                        std::string("the next sub-channel should be a text but is ") + body.type_name());
    return idTextOf(body);
}

} // namespace orvo
