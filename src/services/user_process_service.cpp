#include "services/user_process_service.h"

#include "api/sys/sys_process_api.h"
#include "api/user/user_process_api.h"
#include "app/app_context.h"
#include "foundation/async.h"
#include "foundation/diag.h"
#include "services/process_service.h"
#include "services/user/user_service.h"
#include "services/user_process_service_texts.h"

#include <QHash>
#include <QPointer>
#include <algorithm>

namespace orvo {

namespace {

namespace texts = user_process_texts;

const QString kMinecraftJava = QStringLiteral("javaw.exe");
const QString kCloudMusic = QStringLiteral("cloudmusic.exe");
const QString kQQMusic = QStringLiteral("QQMusic.exe");
const QString kKuGou = QStringLiteral("KuGou.exe");
const QString kMinecraft = QStringLiteral("Minecraft");
const QString kSongSeparator = QStringLiteral(" - ");
const QString kDesktopLyrics = QStringLiteral("桌面歌词");
const QString kKuGouMarker = QStringLiteral(" - 酷狗音乐 ");

QString errorText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

// The first title that names a song ("title - artist"), not the desktop lyrics window.
std::optional<QString> songTitle(const QStringList& titles) {
    for (const QString& title : titles)
        if (title.contains(kSongSeparator) && !title.contains(kDesktopLyrics))
            return title;
    return std::nullopt;
}

bool anyTitleContains(const QStringList& titles, const QString& part) {
    for (const QString& title : titles)
        if (title.contains(part))
            return true;
    return false;
}

} // namespace

UserProcessService::UserProcessService(AppContext& context, ProcessService& processes, ApiService& api)
    : UserProcessService(context, processes, api, Options()) {}

UserProcessService::UserProcessService(AppContext& context, ProcessService& processes, ApiService& api,
                                       Options options)
    : m_context(context), m_processes(processes), m_api(api), m_options(options) {
    m_timer.setInterval(m_options.interval);
    connect(&m_timer, &QTimer::timeout, this,
            [this] { fireAndForget(report(m_generation.current()), texts::kReportFailed.chopped(2)); });
}

UserProcessService::~UserProcessService() = default;

UserProcessService& UserProcessService::instance() {
    return AppContext::current().get<UserProcessService>();
}

bool UserProcessService::signedIn() const {
    const auto* user = m_context.find<UserService>();
    return user && user->isLoggedIn();
}

bool UserProcessService::stillWanted(std::uint64_t ticket) const {
    return m_generation.isCurrent(ticket) && signedIn();
}

QCoro::Task<> UserProcessService::startMonitoring() {
    if (!signedIn())
        co_return;
    QPointer<UserProcessService> self(this);
    const std::uint64_t fetchTicket = m_generation.next();
    std::vector<ServerProcessInfo> watched;
    try {
        SysProcessApi api(m_api);
        watched = co_await api.getProcess();
    } catch (const std::exception& e) {
        diag(texts::kWatchedListFailed + errorText(e));
        co_return;
    }
    // Signed out, stopped or started again while the list was on its way.
    if (!self || !stillWanted(fetchTicket))
        co_return;
    m_watched = std::move(watched);
    stopMonitoring(); // a running monitor is replaced, never doubled
    const std::uint64_t ticket = m_generation.next();
    co_await report(ticket);
    if (!self || !stillWanted(ticket))
        co_return;
    m_timer.start();
    diag(texts::kStarted);
}

void UserProcessService::stopMonitoring() {
    m_generation.invalidate();
    m_timer.stop();
    diag(texts::kStopped);
}

QCoro::Task<> UserProcessService::report(std::uint64_t ticket) {
    QPointer<UserProcessService> self(this);
    try {
        QCoro::Task<std::vector<ProcessInfo>> scanning = m_processes.getProcessListInBackground();
        const std::vector<ProcessInfo> local = co_await std::move(scanning);
        if (!self || !stillWanted(ticket))
            co_return;
        std::vector<ProcessSubmitData> entries = buildEntries(m_watched, local);
        try {
            UserProcessApi api(m_api);
            co_await api.submitProcess(std::move(entries));
        } catch (const std::exception& e) {
            diag(texts::kSubmitFailed + errorText(e));
        }
    } catch (const std::exception& e) {
        diag(texts::kReportFailed + errorText(e));
    }
}

std::vector<ProcessSubmitData> UserProcessService::buildEntries(const std::vector<ServerProcessInfo>& watched,
                                                                const std::vector<ProcessInfo>& local) {
    QHash<QString, const ServerProcessInfo*> byName; // a later entry of the same name counts
    for (const ServerProcessInfo& info : watched)
        byName.insert(info.processName, &info);

    std::vector<const ProcessInfo*> chosen; // one per name, in the order the names were met
    for (const ProcessInfo& process : local) {
        if (!byName.contains(process.name))
            continue;
        auto kept = std::find_if(chosen.begin(), chosen.end(),
                                 [&](const ProcessInfo* p) { return p->name == process.name; });
        if (kept == chosen.end())
            chosen.push_back(&process);
        else if (process.windowTitles.size() > (*kept)->windowTitles.size())
            *kept = &process; // the one with more windows is the one in use; a tie keeps the first
    }

    std::vector<ProcessSubmitData> entries;
    for (const ProcessInfo* process : chosen) {
        ProcessSubmitData entry{byName.value(process->name)->id, process->pid, process->startTime,
                                std::nullopt};
        if (process->name == kMinecraftJava) {
            // Any Java program runs as javaw.exe; only Minecraft is reported.
            if (!anyTitleContains(process->windowTitles, kMinecraft))
                continue;
        } else if (process->name == kCloudMusic || process->name == kQQMusic) {
            entry.remark = songTitle(process->windowTitles);
        } else if (process->name == kKuGou) {
            if (const auto title = songTitle(process->windowTitles))
                entry.remark = kugouSongText(*title);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

QString UserProcessService::kugouSongText(const QString& title) {
    QString rotated = title;
    for (qsizetype i = 0; i < title.size() && !rotated.startsWith(kKuGouMarker); ++i)
        rotated = rotated.mid(1) + rotated.left(1);
    if (!rotated.startsWith(kKuGouMarker))
        return title;
    return rotated.remove(kKuGouMarker);
}

} // namespace orvo
