#pragma once

// The development backend in this process, listening on 127.0.0.1, with the client's own API client
// signed in as the demo user.
#include "dev_backend.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "support/fake_secret_store.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace orvo::dev {

class SignedInBackendTest : public ::testing::Test {
protected:
    // Call after registering the routes under test.
    void start() {
        ASSERT_NE(backend.listen(0, 0), 0);
        ctx->mutableConfig().apiUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(backend.httpPort());
        ctx->provide<HttpClient>(std::make_unique<HttpClient>());
        ctx->provide<SecretStore>(std::make_unique<test::FakeSecretStore>());
        ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()));
        api = &ctx->provide<ApiService>(std::make_unique<ApiService>(ctx.context()));
        const QString token = backend.issueToken(DevBackend::demoUserId());
        test::runTask(UserService::instance().saveUserInfo(
            Json{{"user", {{"id", DevBackend::demoUserId()}, {"nickname", "demo"}}}, {"token", token}}));
    }

    test::TestContext ctx;
    DevBackend backend;
    ApiService* api = nullptr;
};

} // namespace orvo::dev
