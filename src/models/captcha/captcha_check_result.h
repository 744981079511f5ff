#pragma once

#include "foundation/json.h"

namespace orvo {

// The backend's verdict on a position: only an object whose "result" is the JSON true counts as
// solved; no object, a missing "result" or anything else (1, "true") is a failure.
class CaptchaCheckResult {
public:
    static bool accepted(const Json& body);
};

} // namespace orvo
