#include "models/channel/channel_permission.h"

namespace orvo {

namespace {

const Json* objectAt(const Json& j, const char* key) {
    if (!j.is_object())
        return nullptr;
    const auto it = j.find(key);
    return it != j.end() && it->is_object() ? &*it : nullptr;
}

QHash<QString, bool> powersFrom(const Json& object) {
    QHash<QString, bool> powers;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it->is_boolean())
            powers.insert(QString::fromStdString(it.key()), it->get<bool>());
    return powers;
}

Json powersJson(const QHash<QString, bool>& powers) {
    Json j = Json::object();
    for (auto it = powers.cbegin(); it != powers.cend(); ++it)
        j[it.key().toStdString()] = it.value();
    return j;
}

bool anyGranted(const QHash<QString, bool>& powers, const QStringList& keys) {
    for (const QString& key : keys)
        if (powers.value(key, false))
            return true;
    return false;
}

} // namespace

ChannelPermission ChannelPermission::fromJson(const Json& j) {
    ChannelPermission p;
    if (const Json* channel = objectAt(j, "channelPowers"))
        p.channelPowers = powersFrom(*channel);
    if (const Json* sons = objectAt(j, "channelSonPowers"))
        for (auto it = sons->begin(); it != sons->end(); ++it)
            if (it->is_object())
                p.channelSonPowers.insert(QString::fromStdString(it.key()), powersFrom(*it));
    return p;
}

Json ChannelPermission::toJson() const {
    Json sons = Json::object();
    for (auto it = channelSonPowers.cbegin(); it != channelSonPowers.cend(); ++it)
        sons[it.key().toStdString()] = powersJson(it.value());
    Json j = Json::object();
    j["channelPowers"] = powersJson(channelPowers);
    j["channelSonPowers"] = std::move(sons);
    return j;
}

bool ChannelPermission::hasAnyPower(const QStringList& keys,
                                    const std::optional<QString>& channelSonId) const {
    if (!channelSonId)
        return anyGranted(channelPowers, keys);
    const auto son = channelSonPowers.constFind(*channelSonId);
    return son != channelSonPowers.cend() && anyGranted(*son, keys);
}

} // namespace orvo
