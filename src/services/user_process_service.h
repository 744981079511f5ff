#pragma once

#include "foundation/guard.h"
#include "models/process_info.h"
#include "models/sys/server_process_info.h"
#include "models/user/process_submit_data.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>
#include <vector>

namespace orvo {

class AppContext;
class ApiService;
class ProcessService;

// The activity report: while a user is signed in, tells the backend every 30 s which of the
// programs it watches (games, music players) run here, with the song as remark for three
// players. The watched list is fetched once per start. Started at platform start-up and at
// sign-in, stopped at sign-out and when the client ends.
class UserProcessService : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::chrono::milliseconds interval{30000};
    };

    UserProcessService(AppContext& context, ProcessService& processes, ApiService& api);
    UserProcessService(AppContext& context, ProcessService& processes, ApiService& api, Options options);
    ~UserProcessService() override;
    static UserProcessService& instance();

    // Starts or restarts the monitor while a user is signed in: fetches the watched list, posts
    // one report, then one per interval. Completes after the first report. When the list cannot
    // be fetched a running monitor goes on with its previous list.
    QCoro::Task<> startMonitoring();
    // Stops the reports. A start or a report still waiting for an answer is dropped: nothing is
    // posted for a session that has ended.
    void stopMonitoring();

    bool isRunning() const { return m_timer.isActive(); }
    std::chrono::milliseconds interval() const { return m_options.interval; }
    const std::vector<ServerProcessInfo>& watched() const { return m_watched; }

    // The entries of one report: one per watched executable name that runs (the process with
    // the most window titles when several do), in the order the names were first met.
    static std::vector<ProcessSubmitData> buildEntries(const std::vector<ServerProcessInfo>& watched,
                                                       const std::vector<ProcessInfo>& local);
    // The song in a KuGou window title, whatever rotation the title arrives in; a title that
    // never lines up with the player's marker comes back unchanged.
    static QString kugouSongText(const QString& title);

private:
    QCoro::Task<> report(std::uint64_t ticket);
    bool signedIn() const;
    bool stillWanted(std::uint64_t ticket) const;

    AppContext& m_context;
    ProcessService& m_processes;
    ApiService& m_api;
    Options m_options;
    QTimer m_timer;
    std::vector<ServerProcessInfo> m_watched;
    Generation m_generation; // moves on at every start and stop
};

} // namespace orvo
