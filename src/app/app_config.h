#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace orvo {

// Addresses and settings that are not user preferences. Defaults are the production values;
// ORVO_* environment variables override them.
struct AppConfig {
    QString apiUrl;    // ORVO_API_URL: the API base address, ends in "/api"
    QString wsUrl;     // ORVO_WS_URL: the push WebSocket address
    QString webHost;   // ORVO_WEB_HOST: host of invitation links, e.g. "https://www.orvo.gg"
    QString docsUrl;   // ORVO_DOCS_URL: the documentation site, whose pages are "/post/<n>" below it
    QString publisher; // expected signer of update installers
    QString dataDir;   // ORVO_DATA_DIR: preferences, database and temporary files; empty = per-user defaults

    // The client's own owner-only folder of temporary files, "OrvoTemp": under dataDir when it is
    // set, else in the system's temporary folder. The database folder and the chat pictures live in it.
    QString tempFolder() const;

    static AppConfig defaults();
    static AppConfig
    fromEnvironment(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
};

} // namespace orvo
