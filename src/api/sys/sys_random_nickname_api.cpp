#include "api/sys/sys_random_nickname_api.h"

#include "api/user/answer_body.h"
#include "services/api_service.h"

namespace orvo {

QCoro::Task<QString> SysRandomNicknameApi::getRandomNickname() {
    return readBody(m_api.get(QStringLiteral("/sysRandomNickname/getRandomNickname")), [](const Json& body) {
        // True stands for an absent or null body; false is a wrong answer like any other non-text.
        if (body.is_boolean() && body.get<bool>())
            return QString();
        if (!body.is_string())
            throw JsonError("body", std::string("the nickname should be a text but is ") + body.type_name());
        return toQString(body);
    });
}

} // namespace orvo
