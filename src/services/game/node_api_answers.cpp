#include "services/game/node_api_answers.h"

#include "foundation/diag.h"
#include "services/game/texts.h"
#include "utils/client_error.h"

namespace orvo {

namespace {

constexpr int kOk = 200;

// The node's error text as the user reads it: its body, cut to what a dialog shows.
QString bodyText(const NodeApiAnswer& answer) {
    return clipMessage(QString::fromUtf8(answer.body));
}

std::optional<Json> parsed(const QByteArray& body) {
    try {
        return parseJson(body);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// The JSON value true under `key`; any other value or none is not.
bool isTrue(const Json& object, const char* key) {
    const auto value = object.find(key);
    return value != object.end() && value->is_boolean() && value->get<bool>();
}

} // namespace

Json NodeApiAnswers::networks(const NodeApiAnswer& answer) {
    if (answer.status != kOk)
        throw ClientError(texts::kNetworksFailed + bodyText(answer));
    std::optional<Json> list = parsed(answer.body);
    if (!list || !list->is_array())
        throw ClientError(texts::kNetworksMalformed);
    return std::move(*list);
}

QStringList NodeApiAnswers::networkIds(const Json& networks) {
    QStringList ids;
    if (!networks.is_array())
        return ids;
    for (const Json& network : networks) {
        if (!network.is_object())
            continue;
        const QString id = readIdText(network, "nwid");
        if (!id.isEmpty())
            ids << id;
    }
    return ids;
}

QString NodeApiAnswers::nodeAddress(const NodeApiAnswer& answer) {
    if (answer.status != kOk)
        throw ClientError(texts::kNodeIdFailed + bodyText(answer));
    const std::optional<Json> status = parsed(answer.body);
    if (!status || !status->is_object() || !status->contains("address") || !(*status)["address"].is_string())
        throw ClientError(texts::kNodeIdMalformed);
    return toQString((*status)["address"]);
}

void NodeApiAnswers::requireOk(const NodeApiAnswer& answer, const QString& failure) {
    if (answer.status != kOk)
        throw ClientError(failure + bodyText(answer));
}

bool NodeApiAnswers::isDirectPeer(const NodeApiAnswer& answer, const QString& address) {
    if (answer.status != kOk)
        return false;
    const Json peers = parseJson(answer.body);
    if (!peers.is_array())
        throw JsonError("", "the peer list is no list");
    for (const Json& peer : peers) {
        if (!peer.is_object() || lenientString(peer, "address") != address)
            continue;
        if (isTrue(peer, "tunneled"))
            return false;
        const auto paths = peer.find("paths");
        if (paths == peer.end() || !paths->is_array())
            return false;
        for (const Json& path : *paths)
            if (path.is_object() && isTrue(path, "preferred"))
                return true;
        return false;
    }
    return false;
}

} // namespace orvo
