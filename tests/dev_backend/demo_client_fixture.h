#pragma once

// The client's own API client signed in as the demo user against the development backend in
// this process, with the routes a test names.
#include "dev_backend.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "support/fake_secret_store.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvo::dev {

class DemoClientTest : public ::testing::Test {
protected:
    // Registers the routes under test.
    virtual void registerRoutes(DevBackend& backend) = 0;

    void SetUp() override {
        registerRoutes(backend);
        ASSERT_NE(backend.listen(0, 0), 0);
        ctx->mutableConfig().apiUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(backend.httpPort());
        ctx->provide<HttpClient>(std::make_unique<HttpClient>());
        ctx->provide<SecretStore>(std::make_unique<test::FakeSecretStore>());
        ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()));
        api = &ctx->provide<ApiService>(std::make_unique<ApiService>(ctx.context()));
        const QString token = backend.issueToken(DevBackend::demoUserId());
        test::runTask(UserService::instance().saveUserInfo(
            Json{{"user", {{"id", DevBackend::demoUserId()}, {"nickname", "欧沃小队长"}}}, {"token", token}}));
    }

    test::TestContext ctx;
    DevBackend backend;
    ApiService* api = nullptr;
};

} // namespace orvo::dev
