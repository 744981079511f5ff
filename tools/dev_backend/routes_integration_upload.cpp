#include "dev_backend.h"
#include "dev_routes.h"

#include <QDateTime>

namespace orvo::dev {

namespace {

constexpr qint64 kPalworld = 4;

// The runtime images a package may run in, deliberately not in alphabetical order.
Json dockerImagesOf(qint64 gameId) {
    Json images = Json::object();
    if (gameId == kPalworld)
        return images;
    images["Java 21"] = "registry.orvo.local/runtime/java:21";
    images["Java 17"] = "registry.orvo.local/runtime/java:17";
    images["Java 8"] = "registry.orvo.local/runtime/java:8";
    return images;
}

// Six more of the demo user's own packages, with the verdicts the list has to show.
void seedOwnPackages(DevIntegrationShelf& shelf) {
    const char* const names[] = {"我的生存服", "我的科技服", "我的空岛",
                                 "我的 RPG",   "我的小游戏", "我的养老服"};
    const char* const verdicts[] = {"None", "true", "false", "none", "TRUE", ""};
    for (int k = 0; k < 6; ++k) {
        DevNewIntegration n;
        n.nestId = 1;
        n.name = QString::fromUtf8(names[k]);
        n.introduction = QStringLiteral("%1：自己调好的整合包。\n第二行说明。\n第三行不会显示。").arg(n.name);
        n.gameVersion = QStringLiteral("1.20.%1").arg(k + 1);
        n.core = QStringLiteral("server.jar");
        n.isTest = QString::fromLatin1(verdicts[k]);
        n.ownerId = DevBackend::demoUserId();
        n.createTime = QStringLiteral("2026-11-%1T09:3%2:00").arg(10 + k).arg(k);
        shelf.add(n);
    }
}

QString requiredText(const Json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()).trimmed()
                                               : QString();
}

} // namespace

void registerIntegrationUploadRoutes(DevBackend& backend, DevIntegrationShelf shelf) {
    seedOwnPackages(shelf);

    backend.api("GET", "/eggs/getPackageDockerImages/:gameId",
                backend.signedIn([](const DevRequest& r, const QString&) {
                    return ok(dockerImagesOf(r.params.value(QStringLiteral("gameId")).toLongLong()));
                }));

    backend.api("POST", "/cloudServerIntegration/submitPackage",
                backend.signedIn([shelf](const DevRequest& r, const QString& userId) {
                    const Json body = r.json();
                    const auto nest = body.find("nestId");
                    if (nest == body.end() || !nest->is_number_integer() || nest->get<qint64>() <= 0)
                        return fail(400, QStringLiteral("请选择游戏"));
                    DevNewIntegration n;
                    n.nestId = nest->get<qint64>();
                    n.name = requiredText(body, "integrationName");
                    n.introduction = requiredText(body, "introduction");
                    n.gameVersion = requiredText(body, "gameVersion");
                    n.core = requiredText(body, "core");
                    for (const char* key : {"integrationName", "gameVersion", "core", "dockerImage",
                                            "clientUrl", "introduction", "serverUrl"})
                        if (requiredText(body, key).isEmpty())
                            return fail(400, QStringLiteral("缺少字段 %1").arg(QLatin1String(key)));
                    n.isTest = QStringLiteral("none");
                    n.ownerId = userId;
                    n.createTime = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
                    shelf.add(n);
                    return ok();
                }));

    backend.api("POST", "/cloudServerIntegration/deletePackage/:id",
                backend.signedIn([shelf](const DevRequest& r, const QString& userId) {
                    if (!shelf.remove(r.params.value(QStringLiteral("id")), userId))
                        return fail(404, QStringLiteral("整合包不存在"));
                    return ok();
                }));
}

} // namespace orvo::dev
