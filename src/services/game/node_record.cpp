#include "services/game/node_record.h"

#include "foundation/diag.h"
#include "services/game/texts.h"
#include "utils/client_error.h"

namespace orvo {

namespace {

// A record can hold a megabyte of planet bytes: its text form is cut before it goes into a message.
QString textForm(const Json& value) {
    return clipMessage(dumpJsonText(value));
}

// An integer of JSON (not 1.0, not "1") within the bounds.
bool isIntegerIn(const Json& value, qint64 low, qint64 high) {
    if (value.is_number_unsigned())
        return value.get<quint64>() <= static_cast<quint64>(high) &&
               static_cast<qint64>(value.get<quint64>()) >= low;
    return value.is_number_integer() && value.get<qint64>() >= low && value.get<qint64>() <= high;
}

QByteArray planetBytes(const Json& data) {
    if (!data.is_array() || data.empty() || static_cast<qsizetype>(data.size()) > NodeRecord::kMaxPlanetBytes)
        throw ClientError(texts::kPlanetDataInvalid);
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(data.size()));
    for (const Json& value : data) {
        if (!isIntegerIn(value, 0, 255))
            throw ClientError(texts::kPlanetDataInvalid);
        bytes.append(static_cast<char>(value.get<int>()));
    }
    return bytes;
}

// The copy written as local.conf: every entry of the backend's object kept in its order, the
// relay choice set in "settings".
Json configuration(const Json& localConf, bool forceTcpRelay) {
    Json copy = localConf;
    if (!copy.is_object())
        throw ClientError(texts::kLocalConfInvalid + textForm(copy));
    if (!copy.contains("settings"))
        copy["settings"] = Json::object();
    Json& settings = copy["settings"];
    if (!settings.is_object())
        throw ClientError(texts::kLocalConfInvalid + textForm(copy));
    settings["forceTcpRelay"] = forceTcpRelay;
    if (forceTcpRelay)
        diag(texts::kTcpRelayEnabled);
    if (!settings.contains("primaryPort") || !isIntegerIn(settings["primaryPort"], 1, 65535))
        throw ClientError(texts::kLocalConfInvalid + textForm(copy));
    return copy;
}

} // namespace

NodeRecord NodeRecord::check(const Json& record, bool forceTcpRelay) {
    if (record.is_null())
        throw ClientError(texts::kNodeRecordMissing);
    if (!record.is_object() || !record.contains("planet"))
        throw ClientError(texts::kNodeRecordMalformed + textForm(record));
    const Json& planet = record["planet"];
    if (!planet.is_object() || !planet.contains("data"))
        throw ClientError(texts::kPlanetMalformed + textForm(planet));
    NodeRecord checked;
    checked.m_planet = planetBytes(planet["data"]);
    if (hasValue(record, "localConf"))
        checked.m_localConf = configuration(record["localConf"], forceTcpRelay);
    return checked;
}

int NodeRecord::primaryPort() const {
    return m_localConf ? m_localConf->at("settings").at("primaryPort").get<int>() : 0;
}

void NodeRecord::setPrimaryPort(int port) {
    if (m_localConf)
        (*m_localConf)["settings"]["primaryPort"] = port;
}

} // namespace orvo
