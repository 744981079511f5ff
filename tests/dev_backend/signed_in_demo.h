#pragma once

#include "dev_backend.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "support/run_task.h"
#include "support/test_context.h"

namespace orvo::dev {

// The client's own API services in `ctx`, signed in as the demo user against `backend` (which
// listens in this process).
inline ApiService& signInDemoUser(test::TestContext& ctx, DevBackend& backend) {
    ctx->mutableConfig().apiUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(backend.httpPort());
    ctx->provide<HttpClient>(std::make_unique<HttpClient>());
    ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()));
    ApiService& api = ctx->provide<ApiService>(std::make_unique<ApiService>(ctx.context()));
    const QString token = backend.issueToken(DevBackend::demoUserId());
    test::runTask(UserService::instance().saveUserInfo(
        Json{{"user", {{"id", DevBackend::demoUserId()}, {"nickname", "欧沃小队长"}}}, {"token", token}}));
    return api;
}

} // namespace orvo::dev
