// The management shell's menu: which entries a server offers, where they lead, which one is lit.
#include "models/cloud_server/cloud_server.h"
#include "pages/cloud_server/server_manage/server_manage_menu.h"

#include <gtest/gtest.h>
#include <optional>

using namespace orvo;

namespace {

struct Egg {
    qint64 id;
    std::optional<QString> modType;
};

CloudServer serverWith(std::optional<Egg> egg, const char* state = "normal") {
    CloudServer s;
    s.id = QStringLiteral("12");
    s.state = QString::fromUtf8(state);
    if (egg) {
        EggInfo info;
        info.id = egg->id;
        info.modType = egg->modType;
        s.egg = info;
    }
    return s;
}

QStringList shownLabels(const QList<ServerMenuEntry>& entries) {
    QStringList labels;
    for (const ServerMenuEntry& e : entries)
        if (e.shown)
            labels << e.label;
    return labels;
}

const ServerMenuEntry& entryOf(const QList<ServerMenuEntry>& entries, const char* key) {
    for (const ServerMenuEntry& e : entries)
        if (e.key == QString::fromUtf8(key))
            return e;
    throw std::runtime_error(key);
}

} // namespace

TEST(ServerManageMenu, EntriesFollowTheServersEggAndState) {
    const QStringList twelve{"仪表盘",   "控制台",   "文件管理", "数据库", "备份", "端口",
                             "启动设置", "游戏设置", "重新安装", "教程",   "升级", "续费"};
    QStringList thirteen = twelve;
    thirteen.insert(3, QStringLiteral("创意工坊"));
    struct Case {
        const char* name;
        std::optional<CloudServer> server;
        QStringList labels;
        const char* gameSettings;
        bool locked;
    };
    const Case cases[] = {
        {"steam mod", serverWith(Egg{3, QStringLiteral("steam")}), thirteen, "/game-settings", false},
        {"other mod kind", serverWith(Egg{3, QStringLiteral("forge")}), twelve, "/game-settings", false},
        {"no mod kind", serverWith(Egg{3, std::nullopt}), twelve, "/game-settings", false},
        {"no egg", serverWith(std::nullopt), twelve, "/game-settings", false},
        {"dedicated editor", serverWith(Egg{18, std::nullopt}), twelve, "/dst-settings", false},
        {"expired", serverWith(Egg{18, QStringLiteral("steam")}, "expire"), thirteen, "/dst-settings", true},
        {"unknown id", std::nullopt, twelve, "/game-settings", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<ServerMenuEntry> entries =
            buildServerMenu(c.server ? &*c.server : nullptr, QStringLiteral("12"));
        ASSERT_EQ(entries.size(), 13);
        EXPECT_EQ(shownLabels(entries), c.labels);
        EXPECT_EQ(entryOf(entries, "game-settings").path,
                  QStringLiteral("/cloud-server/manage/12") + QString::fromUtf8(c.gameSettings));
        EXPECT_EQ(entryOf(entries, "console").path, "/cloud-server/manage/12/console");
        for (const ServerMenuEntry& e : entries) {
            SCOPED_TRACE(e.label.toStdString());
            EXPECT_EQ(e.enabled, !c.locked || e.key == QStringLiteral("renewal"));
        }
    }
}

TEST(ServerManageMenu, AnIdIsOnePathSegment) {
    const QList<ServerMenuEntry> entries = buildServerMenu(nullptr, QStringLiteral("a/b c"));
    EXPECT_EQ(entryOf(entries, "port").path, "/cloud-server/manage/a%2Fb%20c/port");
}

TEST(ServerManageMenu, TheActiveEntryFollowsTheLastPathSegment) {
    const CloudServer dst = serverWith(Egg{18, QStringLiteral("steam")});
    struct Case {
        const char* serverId;
        const char* location;
        const char* active; // the one lit key, nullptr: none
    };
    const Case cases[] = {
        {"12", "/cloud-server/manage/12/console", "console"},
        {"12", "/cloud-server/manage/12/dst-settings", "game-settings"},
        {"12", "/cloud-server/manage/12/game-settings", "game-settings"},
        {"12", "/cloud-server/manage/12/workshop", "workshop"},
        {"12", "/cloud-server/manage/12", "dashboard"},
        {"12", "", "dashboard"},
        {"12", "/cloud-server/manage/12/dashboard", "dashboard"},
        {"export", "/cloud-server/manage/export", "dashboard"},
        {"export", "/cloud-server/manage/export/backup", "backup"},
        {"console", "/cloud-server/manage/console", "dashboard"},
        {"a b", "/cloud-server/manage/a%20b", "dashboard"},
        {"12", "/cloud-server/manage/12/nowhere", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.serverId) + " at " + c.location);
        const QString id = QString::fromUtf8(c.serverId);
        const QString relative = relativeServerLocation(QString::fromUtf8(c.location));
        QStringList lit;
        for (const ServerMenuEntry& e : buildServerMenu(&dst, id))
            if (isActiveServerMenuEntry(e, relative, id))
                lit << e.key;
        EXPECT_EQ(lit, c.active ? QStringList{QString::fromUtf8(c.active)} : QStringList());
    }
}

TEST(ServerManageMenu, TheRelativeLocationDropsTheFirstHomePrefix) {
    EXPECT_EQ(relativeServerLocation("/cloud-server/manage/12/console"), "manage/12/console");
    EXPECT_EQ(relativeServerLocation(""), "");
}
