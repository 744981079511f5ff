#include "models/cloud_server/upload_integration_form_data.h"

#include "models/cloud_server/texts.h"

namespace orvo {

namespace t = cloud_server_texts;

QMap<QString, QString> UploadIntegrationFormData::validate() const {
    QMap<QString, QString> errors;
    if (!nestId || *nestId == 0)
        errors.insert(QStringLiteral("nestId"), t::kChooseGame);
    const auto require = [&errors](const QString& value, const char* key, const QString& message) {
        if (value.trimmed().isEmpty())
            errors.insert(QLatin1String(key), message);
    };
    require(integrationName, "integrationName", t::kEnterIntegrationName);
    require(gameVersion, "gameVersion", t::kEnterGameVersion);
    require(core, "core", t::kEnterServerCore);
    require(dockerImage, "dockerImage", t::kChooseJavaVersion);
    require(clientUrl, "clientUrl", t::kEnterClientUrl);
    require(introduction, "introduction", t::kEnterIntroduction);
    return errors;
}

Json UploadIntegrationFormData::toJson() const {
    return Json{{"nestId", jsonOrNull(nestId)},           {"integrationName", integrationName.trimmed()},
                {"gameVersion", gameVersion.trimmed()},   {"core", core.trimmed()},
                {"dockerImage", dockerImage.trimmed()},   {"clientUrl", clientUrl.trimmed()},
                {"introduction", introduction.trimmed()}, {"serverUrl", serverUrl.trimmed()}};
}

} // namespace orvo
