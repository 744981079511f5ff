#include "models/cloud_server/startup_variable.h"

namespace orvo {

StartupVariable StartupVariable::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("startup variable", std::string("should be an object but is ") + j.type_name());
    StartupVariable v;
    v.name = readString(j, "name");
    v.description = readString(j, "description");
    v.envVariable = readString(j, "env_variable");
    v.defaultValue = readString(j, "default_value");
    v.serverValue = readString(j, "server_value");
    v.isEditable = readBool(j, "is_editable");
    v.rules = readString(j, "rules");
    v.options = parseOptions(v.rules);
    return v;
}

Json StartupVariable::toJson() const {
    return Json{{"name", name},
                {"description", description},
                {"env_variable", envVariable},
                {"default_value", defaultValue},
                {"server_value", serverValue},
                {"is_editable", isEditable},
                {"rules", rules}};
}

std::optional<QStringList> StartupVariable::parseOptions(const QString& rules) {
    for (const QString& rule : rules.split(QLatin1Char('|'))) {
        if (rule.startsWith(QLatin1String("in:")))
            return rule.mid(3).split(QLatin1Char(','));
    }
    return std::nullopt;
}

QStringList StartupVariable::dropdownValues() const {
    QStringList values;
    if (options) {
        for (const QString& option : *options)
            values.append(option.trimmed());
    }
    return values;
}

StartupVariable StartupVariable::withServerValue(const QString& value) const {
    StartupVariable copy = *this;
    copy.serverValue = value;
    copy.options = parseOptions(copy.rules);
    return copy;
}

} // namespace orvo
