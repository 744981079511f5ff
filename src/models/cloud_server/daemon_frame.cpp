#include "models/cloud_server/daemon_frame.h"

#include "foundation/diag.h"
#include "models/cloud_server/cloud_server.h"
#include "models/cloud_server/texts.h"

#include <limits>
#include <stdexcept>

namespace orvo {

namespace t = cloud_server_texts;

namespace {

const QString kYellow = QStringLiteral("\x1b[1;33m");
const QString kReset = QStringLiteral("\x1b[0m");

// A fault in one event's arguments: reported in that event's diagnostic line.
class EventError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

const Json& firstArg(const Json& args) {
    if (!args.is_array() || args.empty())
        throw EventError("args has no first element");
    return args.front();
}

// The text form of an argument: null is the empty text, a text is itself, anything else its JSON.
QString textForm(const Json& value) {
    if (value.is_null())
        return {};
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    return dumpJsonText(value);
}

// An integer or null; absent reads as null.
std::optional<qint64> optionalInteger(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw EventError(std::string(key) + " is out of range");
        return qint64(value);
    }
    if (it->is_number_integer())
        return it->get<qint64>();
    throw EventError(std::string(key) + " should be an integer but is " + it->type_name());
}

std::optional<double> optionalNumber(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    if (!it->is_number())
        throw EventError(std::string(key) + " should be a number but is " + it->type_name());
    return it->get<double>();
}

// Assigns in the daemon's order; a fault stops there and keeps what was assigned before it.
void applyStats(CloudServer& record, const Json& args) {
    const Json& text = firstArg(args);
    if (!text.is_string())
        throw EventError(std::string("the statistics should be a text but are ") + text.type_name());
    const Json stats = parseJson(QString::fromStdString(text.get_ref<const std::string&>()));
    if (!stats.is_object())
        throw EventError("the statistics are not an object");
    record.liveUptime = optionalInteger(stats, "uptime");
    record.liveCpu = optionalNumber(stats, "cpu_absolute");
    record.liveMemoryBytes = optionalInteger(stats, "memory_bytes");
    record.liveDiskBytes = optionalInteger(stats, "disk_bytes");
    const auto network = stats.find("network");
    if (network == stats.end() || !network->is_object())
        throw EventError("network is missing");
    record.liveRxBytes = optionalInteger(*network, "rx_bytes");
    record.liveTxBytes = optionalInteger(*network, "tx_bytes");
}

DaemonFrame::Effect consoleLine(CloudServer& record, const QString& line, const QStringList& secrets) {
    if (line.isEmpty())
        return DaemonFrame::Effect::None;
    record.addConsoleMessage(DaemonFrame::redacted(line, secrets));
    return DaemonFrame::Effect::Notify;
}

DaemonFrame::Effect applyStatus(CloudServer& record, const Json& args, const QStringList& secrets) {
    const Json& state = firstArg(args);
    if (record.installStatus == u"installing") {
        record.setRunningStatus(std::nullopt);
        record.setStatus(QStringLiteral("installing"));
    } else {
        record.clearStatus();
        if (!state.is_null() && !state.is_string())
            throw EventError(std::string("the state should be a text but is ") + state.type_name());
        record.setRunningStatus(state.is_null() ? std::nullopt : std::optional<QString>(textForm(state)));
    }
    const QString title = record.runningStatusTitle.value_or(record.statusTitle.value_or(QString()));
    record.addConsoleMessage(kYellow + t::kServerStatusLine + DaemonFrame::redacted(title, secrets) + kReset);
    return DaemonFrame::Effect::Notify;
}

DaemonFrame::Effect applyDaemonMessage(CloudServer& record, const Json& args, const QStringList& secrets) {
    const QString message = textForm(firstArg(args));
    if (!message.contains(QLatin1String("(restoring)")))
        return DaemonFrame::Effect::None;
    record.setRunningStatus(std::nullopt);
    record.setStatus(QStringLiteral("restore"));
    record.addConsoleMessage(kYellow + t::kRestoringMark + kReset + u' ' +
                             DaemonFrame::redacted(message, secrets));
    return DaemonFrame::Effect::Notify;
}

DaemonFrame::Effect applyEvent(CloudServer& record, const DaemonFrame& frame, const QStringList& secrets) {
    const QString& event = frame.event;
    if (event == u"stats") {
        applyStats(record, frame.args);
        return DaemonFrame::Effect::Notify;
    }
    if (event == u"console output")
        return consoleLine(record, textForm(firstArg(frame.args)), secrets);
    if (event == u"install output") {
        const QString line = textForm(firstArg(frame.args));
        return line.isEmpty()
                   ? DaemonFrame::Effect::None
                   : consoleLine(record, kYellow + t::kInstallingMark + kReset + u' ' + line, secrets);
    }
    if (event == u"status")
        return applyStatus(record, frame.args, secrets);
    if (event == u"install started") {
        record.setRunningStatus(std::nullopt);
        record.setStatus(QStringLiteral("installing"));
        return DaemonFrame::Effect::Notify;
    }
    if (event == u"install completed") {
        record.setRunningStatus(QStringLiteral("offline"));
        record.clearStatus();
        return DaemonFrame::Effect::Notify;
    }
    if (event == u"daemon message")
        return applyDaemonMessage(record, frame.args, secrets);
    if (event == u"backup restore completed") {
        record.setRunningStatus(QStringLiteral("offline"));
        record.clearStatus();
        record.addConsoleMessage(kYellow + t::kRestoreCompletedLine + kReset);
        return DaemonFrame::Effect::Notify;
    }
    if (event == u"token expiring") {
        diag(QStringLiteral("服务器 ") + DaemonFrame::redacted(record.name, secrets) +
             QStringLiteral(" 的令牌即将过期，准备刷新..."));
        return DaemonFrame::Effect::RefreshToken;
    }
    return DaemonFrame::Effect::None;
}

// The diagnostic of an event names the event as the daemon does.
QString failureLine(const QString& event) {
    if (event == u"stats")
        return QStringLiteral("处理stats数据错误: ");
    if (event == u"status")
        return QStringLiteral("处理status数据错误: ");
    return QStringLiteral("处理") + event + QStringLiteral("事件错误: ");
}

} // namespace

std::optional<DaemonFrame> DaemonFrame::decode(const QString& message, const QStringList& secrets) {
    QString error;
    try {
        Json j = parseJson(message);
        if (j.is_object()) {
            DaemonFrame frame;
            if (const auto it = j.find("event"); it != j.end() && it->is_string())
                frame.event = QString::fromStdString(it->get_ref<const std::string&>());
            if (const auto it = j.find("args"); it != j.end())
                frame.args = std::move(*it);
            return frame;
        }
        error = QStringLiteral("the frame is not an object but ") + QString::fromLatin1(j.type_name());
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    diag(QStringLiteral("消息解析错误: ") + redacted(error, secrets) + QStringLiteral(", 消息内容: ") +
         redacted(message, secrets));
    return std::nullopt;
}

QString DaemonFrame::encode(const QString& event, Json args) {
    Json frame = Json::object();
    frame["event"] = event;
    frame["args"] = std::move(args);
    return dumpJsonText(frame);
}

DaemonFrame::Effect DaemonFrame::applyTo(CloudServer& record, const QStringList& secrets) const {
    try {
        return applyEvent(record, *this, secrets);
    } catch (const std::exception& e) {
        diag(failureLine(event) + redacted(QString::fromUtf8(e.what()), secrets));
        return Effect::None;
    }
}

QString DaemonFrame::redacted(QString text, const QStringList& secrets) {
    for (const QString& secret : secrets)
        if (!secret.isEmpty())
            text.replace(secret, QStringLiteral("***"));
    return text;
}

} // namespace orvo
