#include "app/app_config.h"

#include <QDir>

namespace orvo {

QString AppConfig::tempFolder() const {
    return QDir(dataDir.isEmpty() ? QDir::tempPath() : dataDir).filePath(QStringLiteral("OrvoTemp"));
}

AppConfig AppConfig::defaults() {
    AppConfig c;
    c.apiUrl = QStringLiteral("https://api.orvo.gg/api");
    c.wsUrl = QStringLiteral("wss://api.orvo.gg/ws");
    c.webHost = QStringLiteral("https://www.orvo.gg");
    c.docsUrl = QStringLiteral("https://docs.orvo.gg");
    c.publisher = QStringLiteral("Orvo Network Technology Co., Ltd.");
    return c;
}

AppConfig AppConfig::fromEnvironment(const QProcessEnvironment& env) {
    AppConfig c = defaults();
    auto take = [&env](const char* name, QString& field) {
        const QString v = env.value(QLatin1String(name));
        if (!v.isEmpty())
            field = v;
    };
    take("ORVO_API_URL", c.apiUrl);
    take("ORVO_WS_URL", c.wsUrl);
    take("ORVO_WEB_HOST", c.webHost);
    take("ORVO_DOCS_URL", c.docsUrl);
    take("ORVO_DATA_DIR", c.dataDir);
    while (c.apiUrl.endsWith(QLatin1Char('/')))
        c.apiUrl.chop(1);
    for (QString* host : {&c.webHost, &c.docsUrl})
        while (host->endsWith(QLatin1Char('/')))
            host->chop(1);
    return c;
}

} // namespace orvo
