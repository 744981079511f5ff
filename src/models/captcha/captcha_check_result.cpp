#include "models/captcha/captcha_check_result.h"

namespace orvo {

bool CaptchaCheckResult::accepted(const Json& body) {
    if (!body.is_object())
        return false;
    const auto it = body.find("result");
    return it != body.end() && it->is_boolean() && it->get<bool>();
}

} // namespace orvo
