// Phases of scripts/checks/20-keyring, which runs them against a real D-Bus session (with and
// without a Secret Service). Without ORVO_KEYRING_PHASE the test is skipped.
#include "foundation/preferences.h"
#include "os/linux/keychain_secret_store.h"
#include "services/user/user_service.h"
#include "support/diag_capture.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

using namespace orvo;

TEST(KeyringCheck, Phase) {
    const QString phase = qEnvironmentVariable("ORVO_KEYRING_PHASE");
    if (phase.isEmpty())
        GTEST_SKIP() << "run by scripts/checks/20-keyring";
    const QString expect = qEnvironmentVariable("ORVO_KEYRING_EXPECT"); // "keyring" or "none"
    const QString canary = qEnvironmentVariable("ORVO_KEYRING_CANARY");
    const QString dataDir = qEnvironmentVariable("ORVO_DATA_DIR");
    ASSERT_FALSE(canary.isEmpty());
    ASSERT_FALSE(dataDir.isEmpty());

    test::TestContext ctx;
    ctx->provide<Preferences>(std::make_unique<IniPreferences>(dataDir));
    auto& secrets = ctx->provide<SecretStore>(std::make_unique<KeychainSecretStore>(
        QStringLiteral("orvo-keyring-check"), std::chrono::seconds(10)));
    auto& users = ctx->provide<UserService>(std::make_unique<UserService>(ctx.context()));
    test::DiagCapture diag;

    if (phase == "sign-in") {
        Json answer = {{"user", {{"id", "10001"}, {"nickname", "canary"}}}};
        answer["token"] = canary;
        test::runTask(users.saveUserInfo(answer), std::chrono::seconds(20));
        EXPECT_EQ(users.getToken(), canary) << "signed in for this run in any case";
        if (expect == "keyring") {
            EXPECT_TRUE(secrets.keyringAnswered()) << diag.lines().join("\n").toStdString();
        } else {
            EXPECT_FALSE(secrets.keyringAnswered());
            EXPECT_TRUE(diag.contains("密钥环")) << "the user is told the session lasts this run only";
        }
    } else if (phase == "restore") {
        test::runTask(users.restore(), std::chrono::seconds(20));
        EXPECT_EQ(users.getToken(), canary) << diag.lines().join("\n").toStdString();
        EXPECT_EQ(users.getUserId(), "10001");
    } else if (phase == "sign-out") {
        test::runTask(users.restore(), std::chrono::seconds(20));
        test::runTask(users.logout(), std::chrono::seconds(20));
        EXPECT_TRUE(diag.lines().isEmpty()) << diag.lines().join("\n").toStdString();
        UserService again(ctx.context());
        test::runTask(again.restore(), std::chrono::seconds(20));
        EXPECT_FALSE(again.getToken().has_value());
    } else {
        FAIL() << "unknown phase " << phase.toStdString();
    }
    for (const QString& line : diag.lines())
        EXPECT_FALSE(line.contains(canary)) << "a diagnostic line shows the token";
}
