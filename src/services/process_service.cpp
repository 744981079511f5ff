#include "services/process_service.h"

#include "app/app_context.h"
#include "foundation/clock.h"
#include "foundation/diag.h"
#include "os/process_enumerator.h"
#include "os/window_enumerator.h"
#include "services/process_service_texts.h"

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

} // namespace

ProcessService::ProcessService(AppContext& context, std::unique_ptr<os::ProcessEnumerator> processes,
                               std::unique_ptr<os::WindowEnumerator> windows)
    : m_context(context), m_processes(std::move(processes)), m_windows(std::move(windows)) {}

ProcessService::~ProcessService() = default;

ProcessService& ProcessService::instance() {
    return AppContext::current().get<ProcessService>();
}

std::vector<ProcessInfo> ProcessService::getProcessList() {
    std::vector<os::RawProcess> raw;
    try {
        raw = m_processes->snapshot();
    } catch (const os::ProcessApiUnavailable& e) {
        diag(process_texts::kApiUnavailable + QString::fromUtf8(e.what()));
        return {};
    }
    const QDateTime snapshotTime = m_context.clock().now();
    const QHash<qint64, QStringList> titles = raw.empty() ? QHash<qint64, QStringList>() : titlesByPid();

    std::vector<ProcessInfo> out;
    out.reserve(raw.size());
    for (const os::RawProcess& p : raw) {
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

QStringList ProcessService::getWindowTitles(qint64 pid) {
    return titlesByPid().value(pid);
}

QHash<qint64, QStringList> ProcessService::titlesByPid() {
    QHash<qint64, QStringList> out;
    std::vector<os::TopLevelWindow> windows;
    try {
        windows = m_windows->topLevelWindows();
    } catch (const os::ProcessApiUnavailable& e) {
        diag(process_texts::kApiUnavailable + QString::fromUtf8(e.what()));
        return out;
    } catch (const std::exception& e) {
        diag(process_texts::kWindowEnumFailed + QString::fromUtf8(e.what()));
        return out;
    }
    for (const os::TopLevelWindow& w : windows) {
        const QString title = cutTitle(QString::fromStdString(w.title));
        if (!isTellingTitle(title))
            continue;
        QStringList& list = out[w.pid];
        if (!list.contains(title))
            list.append(title);
    }
    return out;
}

} // namespace orvo
