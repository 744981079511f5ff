#pragma once

// The development backend in the test process with the client's API client signed in as the
// demo user: the frame of the tests that drive an area through the client's own clients.
#include "dev_backend.h"
#include "dev_routes.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvo::dev {

class SignedInBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerUserRoutes(backend);
        registerAccountRoutes(backend);
        registerPushRoutes(backend);
        ASSERT_NE(backend.listen(0, 0), 0);
        ctx->mutableConfig().apiUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(backend.httpPort());
        ctx->provide<HttpClient>(std::make_unique<HttpClient>());
        ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()));
        api = &ctx->provide<ApiService>(std::make_unique<ApiService>(ctx.context()));
        const QString token = backend.issueToken(DevBackend::demoUserId());
        test::runTask(UserService::instance().saveUserInfo(Json{
            {"user", {{"id", DevBackend::demoUserId()}, {"nickname", "欧沃小队长"}}}, {"token", token}}));
    }

    DevBackend backend;
    test::TestContext ctx;
    ApiService* api = nullptr;
};

} // namespace orvo::dev
