#include "models/cloud_server/egg_info.h"

namespace orvo {

namespace {

std::optional<QList<QPair<QString, QString>>> readDockerImages(const Json& j) {
    if (!hasValue(j, "dockerImages"))
        return std::nullopt;
    const Json& value = j.at("dockerImages");
    if (!value.is_string())
        throw JsonError("dockerImages",
                        std::string("should be a text holding an object but is ") + value.type_name());
    Json images;
    try {
        images = parseJson(QString::fromStdString(value.get_ref<const std::string&>()));
    } catch (const JsonError& e) {
        throw JsonError("dockerImages", std::string("holds no JSON: ") + e.what());
    }
    if (!images.is_object())
        throw JsonError("dockerImages", std::string("should hold an object but holds ") + images.type_name());
    QList<QPair<QString, QString>> map;
    for (auto it = images.begin(); it != images.end(); ++it)
        map.append({QString::fromStdString(it.key()), idTextOf(it.value())});
    return map;
}

} // namespace

EggInfo EggInfo::fromJson(const Json& j) {
    EggInfo egg;
    egg.id = lenientInt(j, "id");
    egg.name = lenientString(j, "name");
    egg.dockerImages = readDockerImages(j);
    if (hasValue(j, "modType"))
        egg.modType = lenientString(j, "modType");
    return egg;
}

Json EggInfo::toJson() const {
    Json images = nullptr;
    if (dockerImages) {
        images = Json::object();
        for (const auto& [label, image] : *dockerImages)
            images[label.toStdString()] = image;
    }
    return Json{{"id", id}, {"name", name}, {"dockerImages", images}, {"modType", jsonOrNull(modType)}};
}

} // namespace orvo
