#include "models/user/user_property.h"

#include <cmath>

namespace orvo {

namespace {

QString anyValueText(const Json& j, const char* key, const QString& def) {
    if (!j.is_object())
        return def;
    const auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return def;
    if (it->is_string())
        return QString::fromStdString(it->get_ref<const std::string&>());
    return dumpJsonText(*it);
}

} // namespace

double UserProperty::balanceValue() const {
    bool ok = false;
    const double v = balance.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString UserProperty::maskedPhone() const {
    if (phone.size() != 11)
        return phone;
    return phone.left(3) + QStringLiteral("****") + phone.right(4);
}

UserProperty UserProperty::fromJson(const Json& j) {
    if (!j.is_object())
        throw JsonError("", std::string("the wallet summary should be an object but is ") + j.type_name());
    UserProperty p;
    p.balance = anyValueText(j, "balance", QStringLiteral("0"));
    p.rebate = anyValueText(j, "rebate", QStringLiteral("0"));
    p.phone = anyValueText(j, "phone", QString());
    return p;
}

Json UserProperty::toJson() const {
    return Json{{"balance", balance}, {"rebate", rebate}, {"phone", phone}};
}

} // namespace orvo
