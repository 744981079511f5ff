#pragma once

#include "models/process_info.h"

#include <QCoro/QCoroTask>
#include <memory>
#include <vector>

namespace orvo {

class AppContext;
namespace os {
class ProcessEnumerator;
class WindowEnumerator;
} // namespace os

// The running processes with their executable names, start times and window titles, for the
// activity report: one process snapshot and one pass over the top-level windows.
class ProcessService {
public:
    ProcessService(AppContext& context, std::unique_ptr<os::ProcessEnumerator> processes,
                   std::unique_ptr<os::WindowEnumerator> windows);
    ~ProcessService();
    static ProcessService& instance();

    // All processes in snapshot order. Empty when the system functions cannot be bound (one
    // diagnostic line) or no snapshot can be taken. A process whose start time cannot be read
    // gets the snapshot time. Other failures of the snapshot reach the caller.
    std::vector<ProcessInfo> getProcessList();
    // The same list, the snapshot and the windows taken on a worker thread: a machine with
    // hundreds of processes does not hold up the window meanwhile.
    QCoro::Task<std::vector<ProcessInfo>> getProcessListInBackground();

    // The titles of that process's top-level windows: no duplicates, in the order found, without
    // empty and input-method titles and those starting with "Microsoft". Never fails.
    QStringList getWindowTitles(qint64 pid);

    // Longest title kept, in UTF-16 units (the Windows title buffer holds 259 and a zero).
    static constexpr int kMaxTitleLength = 259;

private:
    AppContext& m_context;
    // Shared with a scan still running on a worker thread.
    std::shared_ptr<os::ProcessEnumerator> m_processes;
    std::shared_ptr<os::WindowEnumerator> m_windows;
};

} // namespace orvo
