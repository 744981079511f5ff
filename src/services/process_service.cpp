#include "services/process_service.h"

#include "app/app_context.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "os/process_enumerator.h"
#include "os/window_enumerator.h"
#include "services/process_service_texts.h"

#include <QCoro/QCoroFuture>
#include <QHash>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <optional>

namespace orvo {

namespace {

QString cutTitle(QString title) {
    if (title.size() > ProcessService::kMaxTitleLength) {
        int keep = ProcessService::kMaxTitleLength;
        if (title.at(keep - 1).isHighSurrogate())
            --keep; // never keep half a character
        title.truncate(keep);
    }
    return title;
}

// Input-method helper windows and system windows say nothing about what the user runs.
bool isTellingTitle(const QString& title) {
    return !title.isEmpty() && title != QLatin1String("Default IME") &&
           title != QLatin1String("MSCTFIME UI") && !title.startsWith(QLatin1String("IME")) &&
           !title.startsWith(QLatin1String("Microsoft"));
}

// What one pass over the system found, taken on any thread; the diagnostic lines and the
// failures are given on the caller's.
struct Scan {
    std::vector<os::RawProcess> processes;
    std::vector<os::TopLevelWindow> windows;
    std::optional<QString> processesUnavailable;
    std::optional<QString> windowsUnavailable;
    std::optional<QString> windowsFailed;
    std::exception_ptr snapshotFailure;
};

std::vector<os::TopLevelWindow> windowsOf(os::WindowEnumerator& windows, Scan& result) {
    try {
        return windows.topLevelWindows();
    } catch (const os::ProcessApiUnavailable& e) {
        result.windowsUnavailable = QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        result.windowsFailed = QString::fromUtf8(e.what());
    }
    return {};
}

Scan scan(os::ProcessEnumerator& processes, os::WindowEnumerator& windows) {
    Scan result;
    try {
        result.processes = processes.snapshot();
    } catch (const os::ProcessApiUnavailable& e) {
        result.processesUnavailable = QString::fromUtf8(e.what());
        return result;
    } catch (...) {
        result.snapshotFailure = std::current_exception();
        return result;
    }
    if (!result.processes.empty())
        result.windows = windowsOf(windows, result);
    return result;
}

QHash<qint64, QStringList> titlesByPid(const Scan& scan) {
    if (scan.windowsUnavailable)
        diag(process_texts::kApiUnavailable + *scan.windowsUnavailable);
    if (scan.windowsFailed)
        diag(process_texts::kWindowEnumFailed + *scan.windowsFailed);
    QHash<qint64, QStringList> out;
    for (const os::TopLevelWindow& w : scan.windows) {
        const QString title = cutTitle(QString::fromStdString(w.title));
        if (!isTellingTitle(title))
            continue;
        QStringList& list = out[w.pid];
        if (!list.contains(title))
            list.append(title);
    }
    return out;
}

std::vector<ProcessInfo> assemble(const Scan& scan, const Clock& clock) {
    if (scan.snapshotFailure)
        std::rethrow_exception(scan.snapshotFailure);
    if (scan.processesUnavailable) {
        diag(process_texts::kApiUnavailable + *scan.processesUnavailable);
        return {};
    }
    const QDateTime snapshotTime = clock.now();
    const QHash<qint64, QStringList> titles = titlesByPid(scan);

    std::vector<ProcessInfo> out;
    out.reserve(scan.processes.size());
    for (const os::RawProcess& p : scan.processes) {
        ProcessInfo info;
        info.pid = p.pid;
        info.name = QString::fromStdString(p.name);
        info.path = QString::fromStdString(p.path);
        info.windowTitles = titles.value(info.pid);
        info.startTime = p.startTimeMsUtc
                             ? QDateTime::fromMSecsSinceEpoch(*p.startTimeMsUtc, Qt::UTC).toLocalTime()
                             : snapshotTime;
        out.push_back(std::move(info));
    }
    return out;
}

} // namespace

ProcessService::ProcessService(AppContext& context, std::unique_ptr<os::ProcessEnumerator> processes,
                               std::unique_ptr<os::WindowEnumerator> windows)
    : m_context(context), m_processes(std::move(processes)), m_windows(std::move(windows)) {}

ProcessService::~ProcessService() = default;

ProcessService& ProcessService::instance() {
    return AppContext::current().get<ProcessService>();
}

std::vector<ProcessInfo> ProcessService::getProcessList() {
    return assemble(scan(*m_processes, *m_windows), m_context.clock());
}

QCoro::Task<std::vector<ProcessInfo>> ProcessService::getProcessListInBackground() {
    // The enumerators are shared with the worker, so a service that goes first leaves them alive
    // until the scan has ended.
    QFuture<Scan> scanning = QtConcurrent::run(
        [processes = m_processes, windows = m_windows] { return scan(*processes, *windows); });
    const Scan result = co_await scanning;
    co_return assemble(result, m_context.clock());
}

QStringList ProcessService::getWindowTitles(qint64 pid) {
    Scan result;
    result.windows = windowsOf(*m_windows, result);
    return titlesByPid(result).value(pid);
}

} // namespace orvo
