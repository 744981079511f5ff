#include "node_api_server.h"

#include "foundation/json.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace orvo::dev {

namespace {

QByteArray methodName(QHttpServerRequest::Method m) {
    const char* key = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(static_cast<int>(m));
    return key ? QByteArray(key).toUpper() : QByteArrayLiteral("OTHER");
}

ScriptedNodeAnswer jsonAnswer(const Json& body, int status = 200) {
    return ScriptedNodeAnswer{status, dumpJson(body)};
}

ScriptedNodeAnswer errorAnswer(int status, const char* text) {
    return jsonAnswer(Json{{"error", text}}, status);
}

void write(QHttpServerResponder& responder, const ScriptedNodeAnswer& answer) {
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(answer.status));
    responder.writeHeader("Content-Type", "application/json");
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    responder.writeHeader("Connection", "close");
    responder.writeBody(answer.body);
}

Json networkJson(const NodeNetwork& network) {
    const bool up = network.pollsUntilOk >= 0 && network.polls > network.pollsUntilOk;
    Json addresses = Json::array();
    if (up)
        for (const QString& address : network.assignedAddresses)
            addresses.push_back(address);
    return Json{{"nwid", network.nwid},
                {"name", "room-" + network.nwid.toStdString()},
                {"status", up ? "OK" : NodeApiServer::kWaiting},
                {"type", "PRIVATE"},
                {"assignedAddresses", addresses}};
}

const QString kNetworkPrefix = QStringLiteral("/network/");

} // namespace

NodeApiServer::NodeApiServer(QObject* parent) : QObject(parent) {
    joinRule = [](const QString& nwid) {
        return NodeNetwork{nwid, 0, {QStringLiteral("10.147.17.23/24")}, 0};
    };
    m_server.setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        handle(request, std::move(responder));
    });
}

NodeApiServer::~NodeApiServer() = default;

bool NodeApiServer::listen(quint16 port) {
    m_port = m_server.listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

void NodeApiServer::close() {
    const QList<QTcpServer*> listeners = m_server.servers();
    for (QTcpServer* listener : listeners) {
        listener->close();
        // As with an ended process, the open connections end too: a request on one fails at once
        // instead of waiting for an answer that never comes.
        for (QTcpSocket* connection : listener->findChildren<QTcpSocket*>())
            connection->abort();
    }
    for (QTcpSocket* connection : m_server.findChildren<QTcpSocket*>())
        connection->abort();
    m_port = 0;
}

void NodeApiServer::answerNext(const QString& path, ScriptedNodeAnswer answer) {
    m_next[path].push_back(std::move(answer));
}

void NodeApiServer::setAnswer(const QString& path, ScriptedNodeAnswer answer) {
    m_fixed.insert(path, std::move(answer));
}

void NodeApiServer::setDelay(const QString& path, std::chrono::milliseconds delay) {
    m_delays.insert(path, delay);
}

void NodeApiServer::handle(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    NodeApiRequest logged;
    logged.method = methodName(request.method());
    logged.path = request.url().path(QUrl::FullyEncoded);
    logged.headers = request.headers();
    for (const auto& header : logged.headers)
        if (header.first.compare("X-ZT1-Auth", Qt::CaseInsensitive) == 0) {
            logged.hadAuthHeader = true;
            logged.auth = header.second;
        }
    logged.authorised = logged.hadAuthHeader && !m_token.isEmpty() && logged.auth == m_token;
    m_requests.push_back(logged);

    ScriptedNodeAnswer answer;
    if (!logged.authorised)
        answer = errorAnswer(401, "unauthorized");
    else if (auto next = m_next.find(logged.path); next != m_next.end() && !next->empty()) {
        answer = std::move(next->front());
        next->pop_front();
    } else if (auto fixed = m_fixed.constFind(logged.path); fixed != m_fixed.cend())
        answer = *fixed;
    else
        answer = answerFor(logged.method, logged.path);

    const std::chrono::milliseconds delay = m_delays.value(logged.path, std::chrono::milliseconds(0));
    if (delay.count() > 0) {
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        QTimer::singleShot(delay, this, [held, answer] { write(*held, answer); });
    } else {
        write(responder, answer);
    }
    emit requestHandled();
}

ScriptedNodeAnswer NodeApiServer::answerFor(const QByteArray& method, const QString& path) {
    if (method == "GET" && path == QLatin1String("/status"))
        return jsonAnswer(Json{{"address", m_address}, {"online", true}, {"version", "1.0.0-dev"}});
    if (method == "GET" && path == QLatin1String("/network"))
        return listNetworks();
    if (method == "GET" && path == QLatin1String("/peer"))
        return listPeers();
    if (path.startsWith(kNetworkPrefix)) {
        const QString encoded = path.mid(kNetworkPrefix.size());
        const QString nwid = QUrl::fromPercentEncoding(encoded.toUtf8());
        if (!encoded.isEmpty() && !encoded.contains(u'/')) {
            if (method == "POST")
                return join(nwid);
            if (method == "DELETE")
                return leave(nwid);
        }
    }
    return errorAnswer(404, "not found");
}

ScriptedNodeAnswer NodeApiServer::listNetworks() {
    Json list = Json::array();
    for (NodeNetwork& network : m_networks) {
        ++network.polls;
        list.push_back(networkJson(network));
    }
    return jsonAnswer(list);
}

ScriptedNodeAnswer NodeApiServer::join(const QString& nwid) {
    for (const NodeNetwork& network : m_networks)
        if (network.nwid == nwid)
            return jsonAnswer(networkJson(network));
    m_networks.push_back(joinRule(nwid));
    m_networks.back().nwid = nwid;
    emit networkJoined(nwid);
    return jsonAnswer(networkJson(m_networks.back()));
}

ScriptedNodeAnswer NodeApiServer::leave(const QString& nwid) {
    const auto found = std::find_if(m_networks.begin(), m_networks.end(),
                                    [&](const NodeNetwork& network) { return network.nwid == nwid; });
    if (found == m_networks.end())
        return errorAnswer(404, "not a member of this network");
    m_networks.erase(found);
    emit networkLeft(nwid);
    return jsonAnswer(Json{{"result", true}});
}

ScriptedNodeAnswer NodeApiServer::listPeers() const {
    Json list = Json::array();
    for (const NodePeer& peer : m_peers) {
        Json paths = Json::array();
        if (peer.hasPath)
            paths.push_back(
                Json{{"address", "127.0.0.1/9993"}, {"active", true}, {"preferred", peer.preferred}});
        list.push_back(Json{{"address", peer.address},
                            {"role", "LEAF"},
                            {"latency", peer.tunneled ? 48 : 6},
                            {"tunneled", peer.tunneled},
                            {"paths", paths}});
    }
    return jsonAnswer(list);
}

} // namespace orvo::dev
