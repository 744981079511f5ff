#include "dev_node_record.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QTcpServer>

namespace orvo::dev {

namespace {

const char* assignText(DevNodeAssign assign) {
    switch (assign) {
    case DevNodeAssign::Soon:
        return "soon";
    case DevNodeAssign::AfterTcpRelay:
        return "after-tcp-relay";
    case DevNodeAssign::Never:
        return "never";
    }
    return "soon";
}

// Believable bytes that differ per network: the development node does not read them.
Json planetBytes(const QString& nwid) {
    const QByteArray digest = QCryptographicHash::hash(nwid.toUtf8(), QCryptographicHash::Sha256);
    Json bytes = Json::array({1, 0, 0, 0, 0, 8, 234, 193});
    for (const char byte : digest)
        bytes.push_back(static_cast<quint8>(byte));
    return bytes;
}

} // namespace

int freeNodePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 9993;
    return probe.serverPort();
}

Json devNodeRecord(const QString& nwid, DevNodeAssign assign, const QString& ownerPeer) {
    return Json{{"planet", {{"data", planetBytes(nwid)}}},
                {"localConf",
                 {{"settings", {{"primaryPort", freeNodePort()}, {"allowTcpFallbackRelay", true}}},
                  {"devNode", {{"assign", assignText(assign)}, {"ownerPeer", ownerPeer}}}}}};
}

} // namespace orvo::dev
