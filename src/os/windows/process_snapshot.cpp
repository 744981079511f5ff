#include "os/windows/process_snapshot.h"

#include "os/windows/system_library.h"
#include "os/windows/text_conversion.h"
#include "os/windows/window_list.h"

#include <windows.h>
// after windows.h
#include <tlhelp32.h>

namespace orvo::win {

struct ProcessSnapshot::Api {
    SystemLibrary kernel32{"kernel32.dll"};
    ORVO_WIN_BIND(kernel32, CreateToolhelp32Snapshot);
    ORVO_WIN_BIND(kernel32, Process32FirstW);
    ORVO_WIN_BIND(kernel32, Process32NextW);
    ORVO_WIN_BIND(kernel32, OpenProcess);
    ORVO_WIN_BIND(kernel32, GetProcessTimes);
    ORVO_WIN_BIND(kernel32, CloseHandle);

    // A handle closed with the object, on every path.
    class Handle {
    public:
        Handle(const Api& api, HANDLE handle) : api_(api), handle_(handle) {}
        ~Handle() {
            if (valid()) {
                api_.CloseHandle(handle_);
            }
        }
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        bool valid() const { return handle_ && handle_ != INVALID_HANDLE_VALUE; }
        HANDLE get() const { return handle_; }

    private:
        const Api& api_;
        HANDLE handle_;
    };

    std::optional<std::int64_t> startTime(DWORD pid) const {
        // Limited query rights are enough for the times and are granted for more processes than
        // full query rights (elevated ones included).
        const Handle process(*this, OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
        if (!process.valid()) {
            return std::nullopt;
        }
        FILETIME creation{}, exit{}, kernel{}, user{};
        if (!GetProcessTimes(process.get(), &creation, &exit, &kernel, &user)) {
            return std::nullopt;
        }
        const std::uint64_t count =
            (static_cast<std::uint64_t>(creation.dwHighDateTime) << 32) | creation.dwLowDateTime;
        return fileTimeToMsecsSinceEpoch(count);
    }
};

ProcessSnapshot::ProcessSnapshot()
    : api_(std::make_unique<Api>()), windows_(std::make_unique<WindowList>()) {}

ProcessSnapshot::~ProcessSnapshot() = default;

std::int64_t ProcessSnapshot::fileTimeToMsecsSinceEpoch(std::uint64_t fileTime) {
    constexpr std::int64_t kMicrosecondsFrom1601To1970 = 11644473600000000LL;
    const auto microseconds = static_cast<std::int64_t>(fileTime / 10);
    return (microseconds - kMicrosecondsFrom1601To1970) / 1000;
}

std::vector<ProcessEntry> ProcessSnapshot::take() const {
    const Api::Handle snapshot(*api_, api_->CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.valid()) {
        return {};
    }
    auto titles = windows_->titlesByProcess();
    std::vector<ProcessEntry> processes;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = api_->Process32FirstW(snapshot.get(), &entry); more;
         more = api_->Process32NextW(snapshot.get(), &entry)) {
        ProcessEntry process;
        process.pid = entry.th32ProcessID;
        const std::wstring_view exe(entry.szExeFile, wcsnlen(entry.szExeFile, MAX_PATH));
        process.name = wideToUtf8(exe);
        if (const auto found = titles.find(process.pid); found != titles.end()) {
            process.windowTitles = found->second;
        }
        process.startTimeMsecs = api_->startTime(entry.th32ProcessID);
        processes.push_back(std::move(process));
    }
    return processes;
}

} // namespace orvo::win
