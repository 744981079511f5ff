#include "models/cloud_server/game_config_rules.h"

#include "models/cloud_server/game_config_json.h"

namespace orvo {

namespace {

template <class T> void putIfSet(Json& j, const char* key, const std::optional<T>& value) {
    if (value)
        j[key] = *value;
}

} // namespace

GameConfigRules GameConfigRules::fromJson(const Json& j) {
    requireConfigObject(j, "rules");
    return GameConfigRules{
        readOptBool(j, "required"),
        readOptBool(j, "integer"),
        readStrictInt(j, "maxValue"),
        readStrictInt(j, "minValue"),
        readOptString(j, "url"),
        readOptString(j, "regex"),
        unknownMembers(j, {"required", "integer", "maxValue", "minValue", "url", "regex"})};
}

Json GameConfigRules::toJson() const {
    Json j = Json::object();
    putIfSet(j, "required", required);
    putIfSet(j, "integer", integer);
    putIfSet(j, "maxValue", maxValue);
    putIfSet(j, "minValue", minValue);
    putIfSet(j, "url", url);
    putIfSet(j, "regex", regex);
    appendMembers(j, unknown);
    return j;
}

void GameConfigRules::writeJson(std::string& out) const {
    out += '{';
    bool first = true;
    auto key = [&](const char* name) {
        if (!first)
            out += ',';
        first = false;
        writeJsonKey(out, name);
    };
    auto flag = [&](const char* name, const std::optional<bool>& value) {
        if (value) {
            key(name);
            out += *value ? "true" : "false";
        }
    };
    auto number = [&](const char* name, const std::optional<qint64>& value) {
        if (value) {
            key(name);
            out += std::to_string(*value);
        }
    };
    auto text = [&](const char* name, const std::optional<QString>& value) {
        if (value) {
            key(name);
            writeJsonString(out, *value);
        }
    };
    flag("required", required);
    flag("integer", integer);
    number("maxValue", maxValue);
    number("minValue", minValue);
    text("url", url);
    text("regex", regex);
    writeJsonMembers(out, unknown, !first);
    out += '}';
}

} // namespace orvo
