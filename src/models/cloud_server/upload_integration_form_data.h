#pragma once

#include "foundation/json.h"

#include <QMap>
#include <QString>
#include <optional>

namespace orvo {

// The form of a new integration package, written field by field by the upload dialog and
// submitted as it stands.
struct UploadIntegrationFormData {
    std::optional<qint64> nestId;
    QString integrationName;
    QString gameVersion;
    QString core;
    QString dockerImage;
    QString clientUrl;
    QString introduction;
    QString serverUrl; // set by the upload of the zip

    // Field key → message for every rule the form breaks, in rule order; empty when complete.
    QMap<QString, QString> validate() const;
    // The request body: every text trimmed, "nestId" an integer or null.
    Json toJson() const;
};

} // namespace orvo
