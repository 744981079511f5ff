#include "models/channel/color_preset.h"

namespace orvo {

QStringList colorTextsOf(const Json& j, const char* key) {
    QStringList colors;
    const auto it = j.find(key);
    if (it == j.end())
        return colors;
    const Json& value = *it;
    if (value.is_array()) {
        for (const Json& element : value)
            colors.append(idTextOf(element));
    } else if (value.is_string()) {
        for (const QString& piece : toQString(value).split(u','))
            colors.append(piece.trimmed());
    }
    return colors;
}

ColorPreset ColorPreset::fromJson(const Json& j) {
    ColorPreset p;
    p.id = requireString(j, "id");
    p.color = colorTextsOf(j, "color");
    p.fontColor = requireString(j, "fontColor");
    return p;
}

Json ColorPreset::toJson() const {
    Json colors = Json::array();
    for (const QString& c : color)
        colors.push_back(c);
    Json j = Json::object();
    j["id"] = id;
    j["color"] = std::move(colors);
    j["fontColor"] = fontColor;
    return j;
}

} // namespace orvo
