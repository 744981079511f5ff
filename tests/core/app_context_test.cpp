#include "app/app_config.h"
#include "app/app_context.h"
#include "foundation/preferences.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace orvo;

namespace {
struct Probe {
    explicit Probe(std::vector<int>& log, int id) : log(log), id(id) {}
    ~Probe() { log.push_back(id); }
    std::vector<int>& log;
    int id;
};
struct Other : Probe {
    using Probe::Probe;
};
} // namespace

TEST(AppContext, UnregisteredServiceFailsLoudly) {
    test::TestContext ctx;
    EXPECT_THROW(ctx->get<Probe>(), std::logic_error);
    EXPECT_EQ(&AppContext::current(), &ctx.context());
}

TEST(AppContext, DestroysInReverseOrder) {
    std::vector<int> log;
    {
        test::TestContext ctx;
        ctx->provide<Probe>(std::make_unique<Probe>(log, 1));
        ctx->provide<Other>(std::make_unique<Other>(log, 2));
        EXPECT_EQ(ctx->get<Probe>().id, 1);
    }
    EXPECT_EQ(log, (std::vector<int>{2, 1}));
}

TEST(AppConfig, EnvironmentOverridesDefaults) {
    QProcessEnvironment env;
    env.insert("ORVO_API_URL", "http://127.0.0.1:5000/api/");
    env.insert("ORVO_WS_URL", "ws://127.0.0.1:5001/ws");
    env.insert("ORVO_WEB_HOST", "http://127.0.0.1:5002");
    env.insert("ORVO_DOCS_URL", "http://127.0.0.1:5000/dev/docs/");
    env.insert("ORVO_DATA_DIR", "/tmp/x");
    const AppConfig c = AppConfig::fromEnvironment(env);
    EXPECT_EQ(c.apiUrl, "http://127.0.0.1:5000/api");
    EXPECT_EQ(c.wsUrl, "ws://127.0.0.1:5001/ws");
    EXPECT_EQ(c.webHost, "http://127.0.0.1:5002");
    EXPECT_EQ(c.docsUrl, "http://127.0.0.1:5000/dev/docs");
    EXPECT_EQ(c.dataDir, "/tmp/x");
    const AppConfig d = AppConfig::fromEnvironment(QProcessEnvironment());
    EXPECT_EQ(d.apiUrl, AppConfig::defaults().apiUrl);
    EXPECT_EQ(d.docsUrl, AppConfig::defaults().docsUrl);
    EXPECT_TRUE(d.dataDir.isEmpty());
}

TEST(Preferences, IniStoreLivesInDataFolderOwnerOnly) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("data");
    {
        IniPreferences prefs(folder);
        prefs.setValue("theme_type", "dark");
        EXPECT_TRUE(prefs.fileName().startsWith(folder));
    }
    IniPreferences again(folder);
    EXPECT_EQ(again.value("theme_type").toString(), "dark");
    again.remove("theme_type");
    EXPECT_FALSE(again.contains("theme_type"));
    EXPECT_EQ(QFile::permissions(folder) & 0x0077, QFileDevice::Permissions());
}

TEST(Preferences, IniWritesReachTheFileSoonAfterwardsWithoutWaiting) {
    QTemporaryDir dir;
    IniPreferences prefs(dir.path());
    prefs.setValue("draft_message_1", "first");
    prefs.setValue("draft_message_1", "second");
    EXPECT_EQ(prefs.value("draft_message_1").toString(), "second"); // readers see it at once
    auto onDisk = [&] {
        QFile file(prefs.fileName());
        return file.open(QIODevice::ReadOnly) && file.readAll().contains("draft_message_1=second");
    };
    EXPECT_TRUE(test::waitUntil(onDisk));
}
