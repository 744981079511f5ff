#include "services/platform/desktop/platform_service_desktop.h"

#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "foundation/safe_file_name.h"
#include "os/registry.h"
#include "services/platform/cancel_token.h"
#include "services/platform/database_provider.h"
#include "services/platform/database_service.h"
#include "services/platform/desktop/http_service.h"
#include "services/platform/process_monitor.h"
#include "services/platform/texts.h"
#include "services/websocket_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QStandardPaths>
#include <limits>
#include <memory>

namespace orvo {

namespace {

namespace t = platform_texts;

QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// Runs one start-up step; its failure is printed and start-up goes on.
template <typename F> void guarded(const QString& prefix, F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        diag(prefix + errorText(e));
    } catch (...) {
        diag(prefix + QStringLiteral("unknown failure"));
    }
}

// A profile the virtual LAN left behind: described as "网络" but not one of the names Windows
// gives its own networks.
bool isStaleProfile(const std::wstring& description, const std::wstring& name) {
    if (description != L"网络")
        return false;
    if (name == L"网络")
        return false;
    for (int i = 1; i <= 5; ++i)
        if (name == L"网络 " + std::to_wstring(i))
            return false;
    return true;
}

QString q(const std::wstring& s) {
    return QString::fromStdWString(s);
}

constexpr std::size_t anySize = std::numeric_limits<std::size_t>::max();
constexpr std::size_t maxProfiles = 1001;
constexpr std::size_t autostartReadBytes = 1024;

} // namespace

DesktopPlatformService::DesktopPlatformService(AppContext& context, QObject* parent)
    : QObject(parent), m_context(context) {}

DesktopPlatformService::~DesktopPlatformService() = default;

Registry* DesktopPlatformService::registry() const {
    return m_context.find<Registry>();
}

QCoro::Task<> DesktopPlatformService::initialize() {
    guarded(QStringLiteral("HTTP客户端设置失败: "), [this] {
        if (m_httpOverrides)
            m_httpOverrides();
    });
    guarded(QStringLiteral("WebSocket初始化失败: "), [this] {
        if (auto* socket = m_context.find<WebSocketService>())
            socket->init();
    });
    if (auto* database = m_context.find<DatabaseProvider>()) {
        // The database prints its own "SQLite初始化失败: " line; start-up goes on without it.
        try {
            co_await database->service().initialize();
        } catch (...) {
        }
    }
    // Started, not awaited: the activity report needs the backend, the first screen does not.
    if (auto* monitor = m_context.find<ProcessMonitor>())
        fireAndForget(monitor->startMonitoring(), QStringLiteral("进程监控启动失败"));
    // The message already starts with "HTTP服务器启动失败: ".
    guarded(QString(), [this] {
        if (auto* http = m_context.find<HttpService>())
            http->start();
    });
}

QString DesktopPlatformService::autostartCommand() const {
    const QString exe =
        m_executablePath.isEmpty() ? QCoreApplication::applicationFilePath() : m_executablePath;
    return QLatin1Char('"') + QDir::toNativeSeparators(exe) + QStringLiteral("\" -min");
}

void DesktopPlatformService::setAutoLaunch(bool enable) {
    Registry* reg = registry();
    if (!reg)
        return;
    try {
        const std::wstring name = t::autostartName.toStdWString();
        if (enable)
            reg->writeString(RegistryHive::CurrentUser, registryRunKey, name,
                             autostartCommand().toStdWString());
        else
            reg->deleteValue(RegistryHive::CurrentUser, registryRunKey, name);
    } catch (...) {
        // Autostart failures are silent by design: the switch simply reads back as off.
    }
}

bool DesktopPlatformService::isAutoLaunchEnabled() {
    Registry* reg = registry();
    if (!reg)
        return false;
    try {
        return reg
            ->readString(RegistryHive::CurrentUser, registryRunKey, t::autostartName.toStdWString(),
                         autostartReadBytes)
            .has_value();
    } catch (...) {
        return false;
    }
}

bool DesktopPlatformService::cleanNetworkProfiles() {
    diag(QStringLiteral("=== 开始网络配置文件清理 ==="));
    try {
        Registry* reg = registry();
        if (!reg)
            throw std::runtime_error("系统注册表不可用");
        const std::wstring root = registryNetworkProfilesKey;
        auto subkey = [&root](const std::wstring& guid) { return root + L"\\" + guid; };

        struct Profile {
            std::wstring guid;
            std::wstring name;
        };
        std::vector<Profile> profiles;
        const RegistrySubkeys keys = reg->listSubkeys(RegistryHive::LocalMachine, root, maxProfiles);
        if (keys.openError != 0) {
            diag(QStringLiteral("无法打开网络配置文件注册表项: ") + QString::number(keys.openError));
        } else {
            for (const std::wstring& guid : keys.names) {
                if (guid.empty())
                    continue;
                try {
                    const std::optional<std::wstring> name =
                        reg->readString(RegistryHive::LocalMachine, subkey(guid), L"ProfileName", anySize);
                    profiles.push_back({guid, name && !name->empty() ? *name : guid});
                } catch (const std::exception& e) {
                    diag(QStringLiteral("解析配置文件GUID失败: ") + errorText(e));
                }
            }
            if (keys.enumError != 0)
                diag(QStringLiteral("枚举注册表项失败: ") + QString::number(keys.enumError));
            if (keys.truncated)
                diag(QStringLiteral("警告: 网络配置文件数量超过1000，停止枚举"));
        }
        if (profiles.empty()) {
            diag(QStringLiteral("注册表中未找到网络配置文件"));
            return false;
        }

        std::vector<bool> selected(profiles.size(), false);
        std::size_t selectedCount = 0;
        if (!reg->canRead(RegistryHive::LocalMachine, root)) {
            diag(QStringLiteral("无法打开网络配置文件注册表项进行规则匹配"));
        } else {
            for (std::size_t i = 0; i < profiles.size(); ++i) {
                std::wstring description;
                try {
                    description = reg->readString(RegistryHive::LocalMachine, subkey(profiles[i].guid),
                                                  L"Description", anySize)
                                      .value_or(std::wstring());
                } catch (const std::exception& e) {
                    diag(QStringLiteral("获取配置文件Description失败: ") + errorText(e));
                }
                if (isStaleProfile(description, profiles[i].name)) {
                    selected[i] = true;
                    ++selectedCount;
                }
            }
        }
        diag(QStringLiteral("根据规则筛选出 %1 个配置文件需要清理").arg(selectedCount));

        diag(QStringLiteral("=== 不会被清理的网络配置 (%1 个) ===").arg(profiles.size() - selectedCount));
        for (std::size_t i = 0; i < profiles.size(); ++i) {
            if (selected[i])
                continue;
            diag(QStringLiteral("✓ ProfileName: ") + q(profiles[i].name));
            diag(QStringLiteral("  GUID: ") + q(profiles[i].guid));
        }

        diag(QStringLiteral("需要清理的配置文件: %1 个").arg(selectedCount));
        if (selectedCount == 0) {
            diag(QStringLiteral("没有需要清理的网络配置文件"));
            return true;
        }

        diag(QStringLiteral("开始执行清理..."));
        std::size_t deleted = 0;
        for (std::size_t i = 0; i < profiles.size(); ++i) {
            if (!selected[i])
                continue;
            const Profile& p = profiles[i];
            diag(QStringLiteral("正在删除: ") + q(p.name) + QStringLiteral(" (") + q(p.guid) +
                 QLatin1Char(')'));
            try {
                if (reg->deleteTree(RegistryHive::LocalMachine, subkey(p.guid)).ok()) {
                    diag(QStringLiteral("  ✓ 删除成功"));
                    ++deleted;
                } else {
                    diag(QStringLiteral("  ✗ 删除失败"));
                }
            } catch (const std::exception& e) {
                diag(QStringLiteral("删除网络配置文件 ") + q(p.guid) + QStringLiteral(" 失败: ") +
                     errorText(e));
            }
        }
        diag(QStringLiteral("清理完成: 成功删除 %1/%2 个配置文件").arg(deleted).arg(selectedCount));
        return deleted > 0;
    } catch (const std::exception& e) {
        diag(QStringLiteral("网络配置文件清理失败: ") + errorText(e));
        return false;
    }
}

void DesktopPlatformService::downloadFile(DownloadRequest request) {
    const QString name = safeFileName(request.suggestedName);
    QString path;
    if (m_savePicker) {
        path = m_savePicker(name);
    } else {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        path = QFileDialog::getSaveFileName(nullptr, t::saveFileTitle, QDir(folder).filePath(name));
    }
    if (path.isEmpty())
        return;
    downloadTo(std::move(request), path);
}

QNetworkAccessManager* DesktopPlatformService::network() {
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    return m_network;
}

void DesktopPlatformService::downloadTo(DownloadRequest request, const QString& path) {
    auto fail = [&request](const QString& error) {
        if (request.onError)
            request.onError(error);
    };
    const QString scheme = request.url.scheme().toLower();
    if (!request.url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        fail(t::downloadUnsupportedAddress);
        return;
    }
    if (request.cancel && request.cancel->isCancelled()) {
        fail(t::downloadCancelled);
        return;
    }
    // Written beside the target and moved into place only when complete.
    auto file = std::make_shared<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
        fail(file->errorString());
        return;
    }

    QNetworkRequest networkRequest(request.url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                QNetworkRequest::NoLessSafeRedirectPolicy);
    // A download may take long, but never sits still for long: counted from the last byte that moved.
    networkRequest.setTransferTimeout(static_cast<int>(m_stallTimeout.count()));
    QNetworkReply* reply = network()->get(networkRequest);
    auto state = std::make_shared<DownloadRequest>(std::move(request));
    auto writeError = std::make_shared<QString>();

    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, file, writeError] {
        const QByteArray chunk = reply->readAll();
        if (writeError->isEmpty() && file->write(chunk) != chunk.size()) {
            *writeError = file->errorString();
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [state](qint64 received, qint64 total) {
        if (state->onProgress)
            state->onProgress(received, total < 0 ? -1 : total);
    });
    if (state->cancel)
        QObject::connect(state->cancel.get(), &CancelToken::cancelRequested, reply, &QNetworkReply::abort);
    const int stallSeconds = static_cast<int>(std::max<qint64>(1, m_stallTimeout.count() / 1000));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, file, state, writeError, stallSeconds] {
        reply->deleteLater();
        auto error = [&state](const QString& text) {
            if (state->onError)
                state->onError(text);
        };
        if (state->cancel && state->cancel->isCancelled()) {
            file->cancelWriting();
            error(t::downloadCancelled);
            return;
        }
        if (!writeError->isEmpty()) {
            file->cancelWriting();
            error(*writeError);
            return;
        }
        if (reply->error() == QNetworkReply::OperationCanceledError ||
            reply->error() == QNetworkReply::TimeoutError) {
            file->cancelWriting(); // only the stall time-out cancels a download that the user did not
            error(t::downloadStalled.arg(stallSeconds));
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            file->cancelWriting();
            error(reply->errorString());
            return;
        }
        const QByteArray rest = reply->readAll();
        if (file->write(rest) != rest.size() || !file->commit()) {
            const QString text = file->errorString();
            file->cancelWriting();
            error(text);
            return;
        }
        if (state->onDone)
            state->onDone();
    });
}

} // namespace orvo
