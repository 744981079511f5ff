#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

namespace orvo {

class AppContext;
class InstanceLock;

// The start-up sequence from a ready toolkit to the running client: the single-instance probe,
// the window, then (after the first frame) the steps that are not needed to paint it. Each later
// step runs through `guarded` unless a failure of it must end start-up.
class Startup : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kLoopbackPort = 17715;

    Startup(AppContext& context, QStringList arguments, std::chrono::steady_clock::time_point processStart,
            QObject* parent = nullptr);
    ~Startup() override;

    // Registers the services start-up needs in the context (the composition root).
    static void provideServices(AppContext& context);

    // Completes when start-up has finished, or when the process is ending because another
    // instance runs on the same data folder (the quit action, QCoreApplication::exit(0), has then
    // been called).
    QCoro::Task<> run();
    bool anotherInstanceRuns() const { return m_otherInstance; }
    // The update gate found a newer version: the update screen took over and start-up ended
    // there (no tray, no platform services, no main screens; `finished` is not emitted).
    bool updateTookOver() const { return m_updating; }
    // Tests probe a port of their own instead of the client's, and record the quit.
    void setInstanceProbePort(quint16 port) { m_probePort = port; }
    void setQuitAction(std::function<void()> quit) { m_quit = std::move(quit); }

    // True when a running instance of this client answered GET "/windowToTop" on the loopback
    // port within `timeout`: any HTTP status counts as long as the body is our server's JSON
    // object with "success" (it answers 500 when raising its window failed). Other programs'
    // answers, refused connections and time-outs give false.
    static QCoro::Task<bool>
    checkExistingInstance(quint16 port = kLoopbackPort,
                          std::chrono::milliseconds timeout = std::chrono::seconds(1));
    // "-min" at any position.
    static bool startHidden(const QStringList& arguments);

signals:
    // After the first frame, once every start-up step has run.
    void finished();

private:
    QCoro::Task<> guarded(QString step, QCoro::Task<> work);
    // With ORVO_EXIT_AFTER_FIRST_FRAME set: prints "first-frame ms=<since main> monotonic_ns=<steady
    // clock>" once the first frame is on screen and ends the process (the cold-start benchmark).
    // With "root" the frame is the root screen's first one (after the session was restored), the
    // line ends in " location=<route>", and with "root:<ms>" the process ends <ms> after it.
    void reportFirstFrame(const QString& location = {}, int exitDelayMs = 0);

    AppContext& m_context;
    QStringList m_arguments;
    std::chrono::steady_clock::time_point m_processStart;
    std::unique_ptr<InstanceLock> m_instanceLock; // held for the life of the process
    std::function<void()> m_quit;
    bool m_otherInstance = false;
    bool m_updating = false;
    quint16 m_probePort = kLoopbackPort;
};

} // namespace orvo
