#pragma once

#include "foundation/json.h"
#include "models/captcha/block_puzzle_captcha_data.h"
#include "models/captcha/captcha_point.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace orvo {

class ApiService;

// The slider captcha's backend. The token is a secret of the SMS request: never print it.
class CaptchaApi {
public:
    explicit CaptchaApi(ApiService& api) : m_api(api) {}
    // The one instance of the current AppContext, created there on first use.
    static CaptchaApi& instance();

    // A new puzzle; a body that is not an object, or a value that is not a text, fails.
    QCoro::Task<BlockPuzzleCaptchaData> getBlockPuzzleCaptcha();
    // The body object unchanged; CaptchaCheckResult::accepted reads the verdict.
    QCoro::Task<Json> checkBlockPuzzleCaptcha(CaptchaPoint point, QString token);

private:
    ApiService& m_api;
};

} // namespace orvo
