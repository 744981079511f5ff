#include "app/startup.h"

#include "api/file/file_api.h"
#include "app/app_context.h"
#include "app/app_services.h"
#include "app/first_paint_watch.h"
#include "app/instance_lock.h"
#include "app/startup_process_monitor.h"
#include "app/startup_trace.h"
#include "app/startup_update_gate.h"
#include "app/startup_warm_up.h"
#include "foundation/async.h"
#include "foundation/delete_later.h"
#include "foundation/diag.h"
#include "foundation/main_window.h"
#include "foundation/navigator.h"
#include "os/os_factory.h"
#include "os/process_enumerator.h"
#include "os/secret_store.h"
#include "os/window_enumerator.h"
#include "services/api_service.h"
#include "services/exit_preference_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/process_service.h"
#include "services/update_check_service.h"
#include "services/user/session_hooks.h"
#include "services/user/user_service.h"
#include "services/user_process_service.h"
#include "services/window_service.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroSignal>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>
#include <coroutine>
#include <cstdio>
#include <functional>
#include <utility>

namespace orvo {

namespace {

// Waits until the socket has connected, has failed, or the time is up, whichever comes first.
// (Awaiting only "connected" would sit out the whole time on a refused connection.)
class ConnectAttempt : public QObject {
public:
    ConnectAttempt(QAbstractSocket& socket, std::chrono::milliseconds timeout) {
        connect(&socket, &QAbstractSocket::connected, this, [this] { finish(true); });
        connect(&socket, &QAbstractSocket::errorOccurred, this, [this] { finish(false); });
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] { finish(false); });
        m_timer.start(timeout);
    }
    // The awaitable of the outcome; `co_await attempt.outcome()` gives true when connected.
    struct Outcome {
        ConnectAttempt* attempt;
        bool await_ready() const noexcept { return attempt->m_done; }
        void await_suspend(std::coroutine_handle<> waiter) noexcept { attempt->m_waiter = waiter; }
        bool await_resume() const noexcept { return attempt->m_connected; }
    };
    Outcome outcome() { return Outcome{this}; }

private:
    void finish(bool connected) {
        if (m_done)
            return;
        m_done = true;
        m_connected = connected;
        m_timer.stop();
        if (auto waiter = std::exchange(m_waiter, {}))
            // Resumed from the event loop, not inside the socket's signal: the awaiting
            // coroutine destroys the socket and this object when it goes on.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [waiter] { waiter.resume(); }, Qt::QueuedConnection);
    }

    QTimer m_timer;
    std::coroutine_handle<> m_waiter;
    bool m_done = false;
    bool m_connected = false;
};

bool isOurServerAnswer(const QByteArray& body) {
    try {
        const Json j = parseJson(body);
        return j.is_object() && j.contains("success");
    } catch (const JsonError&) {
        return false;
    }
}

// What ORVO_EXIT_AFTER_FIRST_FRAME asks for: the window's first frame, or with "root" (or
// "root:<ms>", staying up <ms> longer) the root screen's.
struct FirstFrameRequest {
    bool enabled = false;
    bool rootScreen = false;
    int exitDelayMs = 0;
};

FirstFrameRequest firstFrameRequest() {
    FirstFrameRequest request;
    if (!qEnvironmentVariableIsSet("ORVO_EXIT_AFTER_FIRST_FRAME"))
        return request;
    request.enabled = true;
    const QString value = qEnvironmentVariable("ORVO_EXIT_AFTER_FIRST_FRAME");
    if (value == u"root" || value.startsWith(u"root:")) {
        request.rootScreen = true;
        request.exitDelayMs = qMax(0, value.mid(5).toInt());
    }
    return request;
}

} // namespace

Startup::Startup(AppContext& context, QStringList arguments,
                 std::chrono::steady_clock::time_point processStart, QObject* parent)
    : QObject(parent), m_context(context), m_arguments(std::move(arguments)), m_processStart(processStart),
      m_quit([] { QCoreApplication::exit(0); }) {}

Startup::~Startup() = default;

void Startup::provideServices(AppContext& context) {
    context.provide<HttpClient>(std::make_unique<HttpClient>());
    context.provide<SecretStore>(os::createSecretStore(context.preferences()));
    // Stand-in until the database, push, online-play and process-monitor services arrive.
    context.provide<SessionHooks>(std::make_unique<SessionHooks>());
    context.provide<UserService>(std::make_unique<UserService>(context));
    ApiService& api = context.provide<ApiService>(std::make_unique<ApiService>(context));
    ProcessService& processes = context.provide<ProcessService>(std::make_unique<ProcessService>(
        context, os::createProcessEnumerator(), os::createWindowEnumerator()));
    context.provide<UserProcessService>(std::make_unique<UserProcessService>(context, processes, api));
    context.provide<ProcessMonitor>(std::make_unique<StartupProcessMonitor>(context));
    context.provide<UpdateCheckService>(std::make_unique<UpdateCheckService>(context));
    context.provide<ExitPreferenceService>(std::make_unique<ExitPreferenceService>(context.preferences()));
    context.provide<FileApi>(std::make_unique<FileApi>(context));
    context.provide<WindowService>(std::make_unique<WindowService>(context));
    provideAppServices(context);
}

bool Startup::startHidden(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("-min"));
}

QCoro::Task<bool> Startup::checkExistingInstance(quint16 port, std::chrono::milliseconds timeout) {
    const auto deadlineAt = std::chrono::steady_clock::now() + timeout;
    {
        // Most starts find nothing listening: a refused connection answers that at once, without
        // bringing up the HTTP machinery on the way to the first frame.
        QTcpSocket socket;
        socket.setProxy(QNetworkProxy::NoProxy);
        ConnectAttempt attempt(socket, timeout);
        socket.connectToHost(QHostAddress::LocalHost, port);
        const bool connected = co_await attempt.outcome();
        if (!connected)
            co_return false;
        socket.abort();
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadlineAt - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        co_return false;
    timeout = left;
    // Deleted later, not here: this coroutine resumes inside the reply's own "finished" signal.
    const std::unique_ptr<QNetworkAccessManager, DeleteLater> manager(new QNetworkAccessManager);
    manager->setProxy(QNetworkProxy::NoProxy); // the loopback address, never through a proxy
    QNetworkReply* reply =
        manager->get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/windowToTop").arg(port))));
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    deadline.start(timeout);
    if (!reply->isFinished())
        co_await reply;
    deadline.stop();
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        co_return false;
    co_return isOurServerAnswer(reply->readAll());
}

QCoro::Task<> Startup::guarded(QString step, QCoro::Task<> work) {
    try {
        co_await std::move(work);
    } catch (const std::exception& e) {
        diag(step + QStringLiteral("失败: ") + QString::fromUtf8(e.what()));
    }
}

void Startup::reportFirstFrame(const QString& location, int exitDelayMs) {
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - m_processStart).count();
    const long long monotonicNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    if (location.isEmpty())
        std::printf("first-frame ms=%.2f monotonic_ns=%lld\n", ms, monotonicNs);
    else
        std::printf("first-frame ms=%.2f monotonic_ns=%lld location=%s\n", ms, monotonicNs,
                    location.toUtf8().constData());
    std::fflush(stdout);
    if (exitDelayMs > 0)
        QTimer::singleShot(exitDelayMs, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    else
        QCoreApplication::exit(0);
}

QCoro::Task<> Startup::run() {
    QPointer<Startup> self(this);
    const StartupTrace& trace =
        m_context.provide<StartupTrace>(std::make_unique<StartupTrace>(m_processStart));
    trace.step("run");
    // 2. Single instance: the lock on the data folder decides. A second start asks the running
    // client to raise its window and ends quietly, whether or not that client can answer.
    m_instanceLock = std::make_unique<InstanceLock>(InstanceLock::folderFor(m_context.config()));
    if (!m_instanceLock->tryAcquire()) {
        co_await checkExistingInstance(m_probePort);
        if (!self)
            co_return;
        m_otherInstance = true;
        m_quit();
        co_return;
    }

    warmUpInBackground();

    // 3–4. The window, shown unless "-min".
    const bool hidden = startHidden(m_arguments);
    MainWindow& window = m_context.get<WindowService>().initializeMainWindow(hidden);
    if (!hidden && !window.hasPainted())
        co_await qCoro(&window, &MainWindow::firstFrameShown);
    if (!self)
        co_return;
    trace.step("window-first-frame");
    const FirstFrameRequest frameRequest = firstFrameRequest();
    if (!hidden && frameRequest.enabled && !frameRequest.rootScreen)
        reportFirstFrame();

    // Everything below is not needed for the first frame.
    // The stored session is read while the version check is on its way: the keyring answers in
    // its own time, and reading it shows nothing and starts nothing. (Not before the window's
    // first frame: the keyring's start costs the window's thread a few milliseconds.)
    QCoro::Task<> restoring = guarded(QStringLiteral("恢复登录状态"), m_context.get<UserService>().restore());
    // 5. Self-update gate: its checking screen stays until the root screen replaces it. With an
    // update due, the update screen owns the process from here: nothing else starts.
    const std::unique_ptr<StartupUpdateGate> gate = StartupUpdateGate::forMainWindow(m_context, window);
    const bool goOn = co_await gate->run();
    if (!self)
        co_return;
    trace.step("update-check");
    if (!goOn) {
        m_updating = true;
        co_return;
    }

    co_await std::move(restoring);
    if (!self)
        co_return;
    trace.step("session-restored");
    co_await startAppServices(m_context, window);
    if (!self)
        co_return;
    if (!hidden && window.content() && (frameRequest.rootScreen || trace.enabled())) {
        new FirstPaintWatch(*window.content(), [self, frameRequest] {
            if (!self)
                return;
            self->m_context.get<StartupTrace>().step("root-first-paint");
            if (!frameRequest.rootScreen)
                return;
            const auto* navigator = self->m_context.find<Navigator>();
            self->reportFirstFrame(navigator ? navigator->currentLocation() : QStringLiteral("?"),
                                   frameRequest.exitDelayMs);
        });
    }
    emit finished();
}

} // namespace orvo
