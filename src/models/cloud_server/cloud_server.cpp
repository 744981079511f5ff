#include "models/cloud_server/cloud_server.h"

#include "foundation/iso_time.h"
#include "models/cloud_server/cloud_server_colors.h"
#include "models/cloud_server/terminal_buffer.h"
#include "models/cloud_server/terminal_controller.h"
#include "models/cloud_server/texts.h"

#include <QStringEncoder>
#include <cstring>

namespace orvo {

namespace t = cloud_server_texts;
namespace c = cloud_server_colors;

namespace {

// Hides the cursor: the console shows none.
constexpr char kHideCursor[] = "\x1b[?25l";

constexpr qint64 kDefaultExpirySeconds = 30 * 24 * 3600;

const Json& objectOrEmpty(const Json& j, const char* key) {
    static const Json empty = Json::object();
    const auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : empty;
}

std::optional<QString> optionalText(const Json& j, const char* key) {
    return hasValue(j, key) ? std::optional<QString>(lenientString(j, key)) : std::nullopt;
}

QDateTime readExpiry(const Json& j, const QDateTime& now) {
    if (const auto it = j.find("expireTime"); it != j.end() && it->is_string())
        if (auto time = tryParseIsoDateTime(QString::fromStdString(it->get_ref<const std::string&>())))
            return *time;
    return now.addSecs(kDefaultExpirySeconds);
}

QString statusTitleOf(const QString& key) {
    if (key == u"running")
        return t::kRunning;
    if (key == u"starting")
        return t::kStarting;
    if (key == u"stopping")
        return t::kStopping;
    if (key == u"offline")
        return t::kStopped;
    if (key == u"installing")
        return t::kInstalling;
    if (key == u"suspended")
        return t::kExpired;
    if (key == u"restore")
        return t::kRestoring;
    if (key == u"error")
        return t::kError;
    return t::kUnknown;
}

} // namespace

CloudServer::CloudServer() = default;
CloudServer::CloudServer(CloudServer&&) noexcept = default;
CloudServer& CloudServer::operator=(CloudServer&&) noexcept = default;
CloudServer::~CloudServer() = default;

CloudServer CloudServer::fromJson(const Json& j, const QDateTime& now) {
    CloudServer s;
    s.id = lenientString(j, "id");
    s.nodeId = lenientString(j, "nodeId");
    s.name = lenientString(j, "name");
    s.status = optionalText(j, "status");
    s.memory = lenientInt(j, "memory");
    s.disk = lenientInt(j, "disk");
    s.io = lenientInt(j, "io");
    s.cpu = lenientInt(j, "cpu");
    s.startup = lenientString(j, "startup");
    s.allocationLimit = lenientInt(j, "allocationLimit");
    s.databaseLimit = lenientInt(j, "databaseLimit");
    s.backupLimit = lenientInt(j, "backupLimit");
    s.expireTime = readExpiry(j, now);
    s.autoRenew = lenientInt(j, "autoRenew");
    s.state = hasValue(j, "state") ? lenientString(j, "state") : QStringLiteral("unknown");
    s.allocation = Allocation::fromJson(objectOrEmpty(j, "allocation"));
    s.nest = NestInfo::fromJson(objectOrEmpty(j, "nest"));
    s.expireDay = lenientInt(j, "expireDay");
    s.addrPort = lenientString(j, "addrPort");
    s.installStatus = optionalText(j, "installStatus");
    s.cycleName = lenientString(j, "cycleName");
    s.image = lenientString(j, "image");
    s.sftpUsername = lenientString(j, "sftpUsername");
    s.serverCycleId = lenientString(j, "serverCycleId");
    if (const Json& egg = objectOrEmpty(j, "egg"); !egg.empty())
        s.egg = EggInfo::fromJson(egg);
    s.packageType = lenientString(j, "packageType");
    s.eggId = lenientString(j, "eggId");
    s.integrationId = lenientString(j, "integrationId");
    s.node = Node::fromJson(objectOrEmpty(j, "node"));
    return s;
}

Json CloudServer::toJson() const {
    Json j = Json::object();
    j["id"] = id;
    j["nodeId"] = nodeId;
    j["name"] = name;
    j["status"] = jsonOrNull(status);
    j["memory"] = memory;
    j["disk"] = disk;
    j["io"] = io;
    j["cpu"] = cpu;
    j["startup"] = startup;
    j["allocationLimit"] = allocationLimit;
    j["databaseLimit"] = databaseLimit;
    j["backupLimit"] = backupLimit;
    j["expiresAt"] = formatIsoDateTime(expireTime);
    j["autoRenew"] = autoRenew;
    j["state"] = state;
    j["allocation"] = allocation.toJson();
    j["nest"] = nest.toJson();
    j["expireDay"] = expireDay;
    j["addrPort"] = addrPort;
    j["installStatus"] = jsonOrNull(installStatus);
    j["cycleName"] = cycleName;
    j["image"] = image;
    j["sftpUsername"] = sftpUsername;
    j["serverCycleId"] = serverCycleId;
    j["egg"] = egg ? egg->toJson() : Json(nullptr);
    j["node"] = node.toJson();
    return j;
}

QString CloudServer::toString() const {
    return QStringLiteral("CloudServer(id: %1, nodeId: %2, name: %3, status: %4, memory: %5 MB, disk: %6 MB, "
                          "addrPort: %7, cycleName: %8, image: %9")
               .arg(id, nodeId, name, status.value_or(QStringLiteral("null")), QString::number(memory),
                    QString::number(disk), addrPort, cycleName, image) +
           QStringLiteral(
               ", sftpUsername: %1, serverCycleId: %2, packageType: %3, eggId: %4, integrationId: %5, "
               "node: %6)")
               .arg(sftpUsername, serverCycleId, packageType, eggId, integrationId, node.toString());
}

void CloudServer::setRunningStatus(const std::optional<QString>& value) {
    runningStatus = value;
    if (!value) {
        runningStatusTitle.reset();
        runningStatusColor.reset();
        return;
    }
    struct Mapping {
        const char16_t* value;
        const QString* title;
        QRgb color;
    };
    static const Mapping kMappings[] = {
        {u"running", &t::kRunning, c::kRunningGreen},      {u"offline", &t::kStopped, c::kStoppedRed},
        {u"stopping", &t::kStopping, c::kStoppedRed},      {u"starting", &t::kStarting, c::kStartingYellow},
        {u"connecting", &t::kConnecting, c::kUnknownGrey}, {u"error", &t::kConnectionError, c::kStoppedRed},
    };
    runningStatusTitle = t::kUnknown;
    runningStatusColor = c::color(c::kUnknownGrey);
    for (const Mapping& m : kMappings)
        if (*value == QStringView(m.value)) {
            runningStatusTitle = *m.title;
            runningStatusColor = c::color(m.color);
        }
}

void CloudServer::setStatus(const QString& value) {
    status = value;
    if (value == u"installing") {
        statusTitle = t::kInstalling;
        statusColor = c::color(c::kInstallingOrange);
    } else if (value == u"restore") {
        statusTitle = t::kRestoring;
        statusColor = c::color(c::kStartingYellow);
    } else if (value == u"suspended") {
        statusTitle = t::kExpired;
        statusColor = c::color(c::kStoppedRed);
    } else {
        statusTitle = t::kUnknown;
        statusColor = c::color(c::kUnknownGrey);
    }
}

void CloudServer::clearStatus() {
    installStatus.reset();
    status.reset();
    statusTitle.reset();
    statusColor.reset();
}

QString CloudServer::getStatusTitle() const {
    if (runningStatusTitle)
        return *runningStatusTitle;
    const QString key = status ? *status : (state == u"normal" ? QStringLiteral("offline") : state);
    return statusTitleOf(key);
}

QString CloudServer::getDisplayStatusTitle() const {
    if (statusTitle)
        return *statusTitle;
    if (runningStatusTitle)
        return *runningStatusTitle;
    return getStatusTitle();
}

QColor CloudServer::getDisplayStatusColor() const {
    if (runningStatusColor)
        return *runningStatusColor;
    if (statusColor)
        return *statusColor;
    return c::color(c::kUnknownGrey);
}

void CloudServer::createTerminal() {
    if (!m_terminal)
        m_terminal = std::make_unique<TerminalBuffer>();
    if (!m_terminalController)
        m_terminalController = std::make_unique<TerminalController>();
}

void CloudServer::initTerminal() {
    createTerminal();
    m_terminal->write(kHideCursor);
}

void CloudServer::addConsoleMessage(const QString& text) {
    createTerminal();
    // initTerminal's sequence, the line and its end in one write: the emulator's one pass and
    // one screen update a line.
    QStringEncoder utf8(QStringEncoder::Utf8);
    const qsizetype prefix = qsizetype(std::strlen(kHideCursor));
    QByteArray bytes(prefix + utf8.requiredSpace(text.size()) + 2, Qt::Uninitialized);
    std::memcpy(bytes.data(), kHideCursor, size_t(prefix));
    char* end = utf8.appendToBuffer(bytes.data() + prefix, text);
    *end++ = '\r';
    *end++ = '\n';
    bytes.truncate(end - bytes.data());
    m_terminal->write(bytes);
}

} // namespace orvo
