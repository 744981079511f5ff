#include "services/game/node_control.h"

#include "foundation/clock.h"
#include "foundation/diag.h"
#include "foundation/url_encoding.h"
#include "os/folder_preparer.h"
#include "os/program_data_folder.h"
#include "services/game/join_progress.h"
#include "services/game/node_output_watch.h"
#include "services/game/node_record.h"
#include "services/game/texts.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/platform/desktop/system_commands.h"
#include "utils/client_error.h"
#include "utils/network_utils.h"
#include "widgets/toast_manager.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>

namespace orvo {

namespace {

constexpr double kLeavingProgress = 0.28;
// Far above any real answer of the node (a few kilobytes), far below what would stall the window.
constexpr qint64 kMaxAnswerBytes = 8 * 1024 * 1024;
constexpr char kAuthHeader[] = "X-ZT1-Auth";

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

// The local API's own client: no proxy (a configured system proxy must never see the node's
// token), no credentials of the backend.
std::shared_ptr<QNetworkAccessManager> newLocalClient() {
    std::shared_ptr<QNetworkAccessManager> client(createHttpClient().release(), DeleteLater{});
    client->setProxy(QNetworkProxy::NoProxy);
    return client;
}

// Empty, or why it failed.
QString writeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

QString errorText(const std::exception& error) {
    return clipMessage(QString::fromUtf8(error.what()));
}

} // namespace

const QStringList& NodeControl::adapterDriverFiles() {
    static const QStringList files{QStringLiteral("zttap300.cat"), QStringLiteral("zttap300.inf"),
                                   QStringLiteral("zttap300.sys")};
    return files;
}

QString NodeControl::installedProgramFolder() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/assets/zerotier"));
}

NodeControl::NodeControl(Services services, OnlinePlayTimings timings, QString programFolder, QObject* parent)
    : QObject(parent), m_services(services), m_timings(timings), m_programFolder(std::move(programFolder)),
      m_client(newLocalClient()) {}

NodeControl::~NodeControl() {
    forgetNode();
}

QString NodeControl::nodeProgramPath() const {
    return QDir(m_programFolder).filePath(kNodeProgram);
}

QString NodeControl::broadcastProgramPath() const {
    return QDir(m_programFolder).filePath(kBroadcastProgram);
}

QString NodeControl::dataFolder() const {
    if (!m_dataFolder.isEmpty())
        return m_dataFolder;
    const QString base = QString::fromStdWString(m_services.programData.path());
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("ZeroTier/One"));
}

QString NodeControl::localConfPath() const {
    const QString folder = dataFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("local.conf"));
}

std::optional<qint64> NodeControl::nodeProcessId() const {
    if (!m_node)
        return std::nullopt;
    return m_node->processId();
}

QString NodeControl::prepareDataFolder() {
    const std::vector<std::wstring> parts{L"ZeroTier", L"One"};
    const os::PreparedFolder prepared = m_services.folders.prepare(m_services.programData.path(), parts);
    if (!prepared.ok())
        throw ClientError(texts::kNodeFolderRefused + QString::fromStdString(prepared.error));
    m_dataFolder = QString::fromStdWString(prepared.path);
    return m_dataFolder;
}

QCoro::Task<int> NodeControl::freePort(int configured) {
    const bool occupied = co_await NetworkUtils::isPortOccupied(configured);
    if (!occupied)
        co_return configured;
    const std::optional<int> free = co_await NetworkUtils::findAvailablePort(configured);
    if (!free)
        throw ClientError(texts::kPortNoneFree.arg(configured));
    diag(texts::kPortSwitched.arg(configured).arg(*free));
    co_return *free;
}

void NodeControl::writeDriverFiles(const QString& folder) const {
    for (const QString& name : adapterDriverFiles()) {
        const QString target = QDir(folder).filePath(name);
        if (QFileInfo::exists(target) && !QFile::remove(target))
            throw ClientError(texts::kFileCopyFailed.arg(name, QFile(target).errorString()));
        QFile source(QDir(m_programFolder).filePath(name));
        if (!source.open(QIODevice::ReadOnly))
            throw ClientError(texts::kFileCopyFailed.arg(name, source.errorString()));
        const QString failure = writeFile(target, source.readAll());
        if (!failure.isEmpty())
            throw ClientError(texts::kFileCopyFailed.arg(name, failure));
    }
}

QCoro::Task<> NodeControl::savePlanetData(Json record, bool forceTcpRelay) {
    // Everything from outside is checked before anything is deleted or written.
    NodeRecord checked = NodeRecord::check(record, forceTcpRelay);
    const QString folder = prepareDataFolder();
    const QStringList subfolders{QStringLiteral("controller.d"), QStringLiteral("networks.d"),
                                 QStringLiteral("peers.d")};
    for (const QString& name : subfolders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path) && !QDir(path).removeRecursively())
            diag(texts::kFolderDeleteFailed.arg(path, texts::kFolderNotDeleted));
    }
    if (checked.localConf()) {
        const int port = co_await freePort(checked.primaryPort());
        checked.setPrimaryPort(port);
        const QString failure = writeFile(localConfPath(), dumpJson(*checked.localConf()));
        if (!failure.isEmpty())
            throw ClientError(texts::kFileWriteFailed.arg(QStringLiteral("local.conf"), failure));
        m_primaryPort = port;
    }
    const QString planetFailure =
        writeFile(QDir(folder).filePath(QStringLiteral("planet")), checked.planet());
    if (!planetFailure.isEmpty())
        throw ClientError(texts::kFileWriteFailed.arg(QStringLiteral("planet"), planetFailure));
    writeDriverFiles(folder);
}

QCoro::Task<ProcessResult> NodeControl::runNode(QStringList arguments, std::chrono::milliseconds timeout) {
    RunOptions options;
    options.timeout = timeout;
    const QString program = nodeProgramPath();
    co_return co_await m_services.runner.run(program, arguments, options);
}

QCoro::Task<> NodeControl::killExistingOrvoNetwork() {
    try {
        const bool running = co_await m_services.commands.isImageRunning(kNodeProgram);
        if (!running)
            co_return;
        const QStringList tokenArguments{QStringLiteral("-q"), QStringLiteral("getToken")};
        const ProcessResult token = co_await runNode(tokenArguments, m_timings.tokenCommand);
        if (token.exitCode == 0) {
            m_token = QString::fromUtf8(token.standardOutput).trimmed();
            try {
                co_await leaveAllNetworks();
            } catch (const std::exception&) {
                // The old node goes in any case.
            }
        }
    } catch (const std::exception&) {
        // Neither listing the processes nor the token decides whether the old node is ended.
    }
    try {
        co_await m_services.commands.killAll(kNodeProgram);
        co_await m_services.clock.sleep(m_timings.afterKill);
    } catch (const std::exception&) {
        // Stopping an old node never fails the start.
    }
}

QCoro::Task<> NodeControl::removeAllTap() {
    const QString program = nodeProgramPath();
    if (!QFileInfo(program).isFile())
        throw ClientError(texts::kNodeProgramMissing + program);
    const QStringList arguments{QStringLiteral("-D")};
    try {
        const ProcessResult result = co_await runNode(arguments, m_timings.adapterRemoval);
        const QString said =
            QString::fromUtf8(result.standardOutput) + QString::fromUtf8(result.standardError);
        if (said.contains(QLatin1String(texts::kAdapterUninstallPhrase)))
            ToastManager::showWarning(texts::kAdapterRemovalFailed);
    } catch (const ProcessError& e) {
        // A removal that could not run or did not end has removed nothing either.
        diag(texts::kAdapterRemovalNotRun + errorText(e));
        ToastManager::showWarning(texts::kAdapterRemovalFailed);
    }
}

QCoro::Task<> NodeControl::startZeroTierNode() {
    const QString program = nodeProgramPath();
    if (!QFileInfo(program).isFile())
        throw ClientError(texts::kNodeProgramMissing + program);
    co_await killExistingOrvoNetwork();
    co_await removeAllTap();
    forgetNode();
    m_token.reset();

    StartOptions options;
    options.readErrorOutput = true;
    options.outputCap = 0;
    const QStringList arguments{QStringLiteral("-C")};
    const QPointer<NodeControl> self(this);
    std::unique_ptr<KeptProcess> node;
    try {
        node = co_await m_services.runner.start(program, arguments, options);
    } catch (const ProcessError& e) {
        diag(texts::kNodeNotStarted + errorText(e));
        throw ClientError(texts::kNodeStartFailed, true);
    }
    if (!self)
        co_return;
    m_node = std::move(node);
    auto watch = std::make_shared<NodeOutputWatch>(QByteArray(texts::kNodeReadyPhrase));
    m_watch = watch;
    connect(m_node.get(), &KeptProcess::errorOutput, watch.get(), &NodeOutputWatch::take);
    connect(m_node.get(), &KeptProcess::finished, watch.get(), &NodeOutputWatch::processEnded);

    const std::optional<bool> ready =
        co_await qCoro(watch.get(), &NodeOutputWatch::settled, m_timings.nodeReady);
    // A leave or a newer start may have forgotten this node meanwhile.
    if (!self || m_watch != watch || !ready || !*ready)
        throw ClientError(texts::kNodeStartFailed, true);

    const QStringList tokenArguments{QStringLiteral("-q"), QStringLiteral("getToken")};
    ProcessResult token;
    try {
        token = co_await runNode(tokenArguments, m_timings.tokenCommand);
    } catch (const ProcessError& e) {
        throw ClientError(texts::kTokenFailed + errorText(e));
    }
    if (!self)
        co_return;
    if (token.exitCode != 0)
        throw ClientError(texts::kTokenFailed +
                          clipMessage(QString::fromUtf8(token.standardError).trimmed()));
    m_token = QString::fromUtf8(token.standardOutput).trimmed();
}

void NodeControl::forgetNode() {
    if (m_watch) {
        m_watch->abandon();
        m_watch.reset();
    }
    if (m_node) {
        m_node->release();
        m_node.reset();
    }
}

void NodeControl::endNode() {
    if (m_node && m_node->isRunning())
        m_node->kill();
}

void NodeControl::reset() {
    forgetNode();
    m_primaryPort.reset();
    m_token.reset();
    m_client = newLocalClient();
}

QCoro::Task<NodeApiAnswer> NodeControl::request(QByteArray verb, QString path) {
    if (!m_primaryPort)
        throw ClientError(texts::kPortMissing);
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(*m_primaryPort);
    // The path is percent-encoded already (an id is one encoded segment): kept as it is.
    url.setPath(path, QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setRawHeader(kAuthHeader, m_token.value_or(QString()).toUtf8());
    request.setTransferTimeout(static_cast<int>(m_timings.localRequest.count()));

    // A copy: a leave may replace the client while this request runs.
    const std::shared_ptr<QNetworkAccessManager> client = m_client;
    QNetworkReply* sent = nullptr;
    if (verb == "POST")
        sent = client->post(request, QByteArray());
    else if (verb == "DELETE")
        sent = client->deleteResource(request);
    else
        sent = client->get(request);
    const std::unique_ptr<QNetworkReply, DeleteLater> reply(sent);
    auto tooLarge = std::make_shared<bool>(false);
    connect(sent, &QNetworkReply::downloadProgress, sent, [sent, tooLarge](qint64 received, qint64) {
        if (received > kMaxAnswerBytes && !*tooLarge) {
            *tooLarge = true;
            sent->abort();
        }
    });

    co_await qCoro(sent).waitForFinished();
    const QVariant status = sent->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (*tooLarge)
        throw AnswerTooLarge(status.toInt(), kMaxAnswerBytes);
    if (!status.isValid()) {
        const QNetworkReply::NetworkError code = sent->error();
        // A transfer time-out ends the reply as cancelled; Qt's own text would only say so.
        const bool timedOut =
            code == QNetworkReply::OperationCanceledError || code == QNetworkReply::TimeoutError;
        throw HttpError(timedOut ? QStringLiteral("request timeout") : sent->errorString(), code, false,
                        timedOut);
    }
    co_return NodeApiAnswer{status.toInt(), sent->readAll()};
}

QCoro::Task<Json> NodeControl::getNetworks() {
    const NodeApiAnswer answer = co_await request("GET", QStringLiteral("/network"));
    co_return NodeApiAnswers::networks(answer);
}

QCoro::Task<> NodeControl::leaveAllNetworks() {
    Json networks = co_await getNetworks();
    if (!networks.empty()) {
        // A fresh node may still be dropping what an earlier run left: what stays is left below.
        co_await m_services.clock.sleep(m_timings.secondListing);
        networks = co_await getNetworks();
    }
    const QStringList ids = NodeApiAnswers::networkIds(networks);
    for (const QString& id : ids) {
        m_services.progress.updateGameLoadingMessage(texts::kLeavingNetwork + id + QStringLiteral("..."),
                                                     kLeavingProgress);
        diag(texts::kLeavingNetwork + id);
        co_await leaveNetwork(id);
    }
}

QCoro::Task<> NodeControl::leaveNetwork(QString nwid) {
    const QString path = QStringLiteral("/network/") + apiPathSegment(nwid);
    const NodeApiAnswer answer = co_await request("DELETE", path);
    NodeApiAnswers::requireOk(answer, texts::kLeaveNetworkFailed);
}

QCoro::Task<> NodeControl::joinZeroTierNetwork(QString nwid) {
    if (nwid.isEmpty())
        throw ClientError(texts::kNetworkIdMissing);
    const QString path = QStringLiteral("/network/") + apiPathSegment(nwid);
    const NodeApiAnswer answer = co_await request("POST", path);
    NodeApiAnswers::requireOk(answer, texts::kJoinNetworkFailed);
}

QCoro::Task<QString> NodeControl::getZeroTierId() {
    const NodeApiAnswer answer = co_await request("GET", QStringLiteral("/status"));
    co_return NodeApiAnswers::nodeAddress(answer);
}

QCoro::Task<bool> NodeControl::checkDirectConnection(QString ownerAddress) {
    if (!m_primaryPort)
        co_return false;
    try {
        const NodeApiAnswer answer = co_await request("GET", QStringLiteral("/peer"));
        co_return NodeApiAnswers::isDirectPeer(answer, ownerAddress);
    } catch (const std::exception& e) {
        diag(texts::kDirectCheckFailed + errorText(e));
        co_return false;
    }
}

QCoro::Task<bool> NodeControl::isNodeAnswering() {
    if (!m_primaryPort)
        co_return false;
    try {
        const NodeApiAnswer answer = co_await request("GET", QStringLiteral("/status"));
        co_return answer.status == 200;
    } catch (const std::exception&) {
        co_return false;
    }
}

} // namespace orvo
