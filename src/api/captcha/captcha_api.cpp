#include "api/captcha/captcha_api.h"

#include "api/user/answer_body.h"
#include "app/app_context.h"
#include "services/api_service.h"

namespace orvo {

namespace {
constexpr const char* kCaptchaType = "blockPuzzle";
}

CaptchaApi& CaptchaApi::instance() {
    AppContext& context = AppContext::current();
    if (auto* api = context.find<CaptchaApi>())
        return *api;
    return context.provide<CaptchaApi>(std::make_unique<CaptchaApi>(ApiService::instance()));
}

QCoro::Task<BlockPuzzleCaptchaData> CaptchaApi::getBlockPuzzleCaptcha() {
    return readBody(m_api.get(QStringLiteral("/captcha/get"), Json{{"captchaType", kCaptchaType}}),
                    &BlockPuzzleCaptchaData::fromJson);
}

QCoro::Task<Json> CaptchaApi::checkBlockPuzzleCaptcha(CaptchaPoint point, QString token) {
    return m_api.post(
        QStringLiteral("/captcha/check"),
        Json{{"token", token}, {"pointJson", point.pointJson()}, {"captchaType", kCaptchaType}});
}

} // namespace orvo
