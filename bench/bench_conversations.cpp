// What users wait for on the conversation screens: pushed messages arriving in an open
// conversation, and the conversation list showing its cached rows.
//   - A burst of 500 "chat_new_msg" frames into an open conversation of 5,000 messages, beside
//     the same burst into an empty one: each from the socket frame (parsed as the connection
//     parses it) to the updated and repainted history. Goal: under 2 ms a push, and the full
//     conversation at most twice the empty one (a push inserts rows, it never rebuilds the view).
//     The counters split a push into the update of the rows at the end of its event-loop turn
//     (`updateUs`) and the repaint of the history after it (`paintUs`).
//   - The list with 1,000 cached conversations: from making the page to its first painted
//     cached rows. Goal: under 100 ms.
// The backend is not reachable (the address refuses), so the pages keep what they have.
//
//   bench_conversations    the benchmarks, offscreen
#include "app/app_context.h"
#include "bench_database.h"
#include "benchmark_main.h"
#include "foundation/diag.h"
#include "models/websocket_message.h"
#include "os/secret_store.h"
#include "pages/friend/friend_page.h"
#include "pages/friend/session_item_page.h"
#include "providers/unread_provider.h"
#include "repositories/friend_session_repository.h"
#include "services/api_service.h"
#include "services/platform/database_provider.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/platform/desktop/database_service_desktop.h"
#include "services/user/user_service.h"
#include "services/websocket_service.h"
#include "utils/session_item_service.h"
#include "widgets/chat/chat_history_view.h"
#include "widgets/chat/chat_widget.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

using namespace orvo;

namespace {

constexpr int kHistory = 5000;
constexpr int kBurst = 500;
constexpr int kCached = 1000;

// Secrets for this process only: the benchmark signs nobody in.
class MemorySecrets final : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override { co_return m_values.value(key); }
    QCoro::Task<> write(QString key, QString value) override {
        m_values.insert(key, value);
        co_return;
    }
    QCoro::Task<> remove(QString key) override {
        m_values.remove(key);
        co_return;
    }

private:
    QHash<QString, QString> m_values;
};

QString frame(const QString& sessionId, int n) {
    const Json ops =
        Json::array({Json{{"insert", "今晚八点老地方集合，别迟到 🎮 第" + std::to_string(n) + "条\n"}}});
    const Json body{
        {"id", "push-" + std::to_string(n)},
        {"sessionId", sessionId},
        {"content", dumpJsonText(ops)},
        {"type", "text"},
        {"createTime", QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
        {"user",
         {{"id", n % 3 == 0 ? "10001" : "10002"}, {"nickname", "星辰大海"}, {"headPortrait", nullptr}}},
        {"unreadCount", 1}};
    return dumpJsonText(Json{{"type", "chat_new_msg"}, {"body", body}});
}

struct Fixture {
    QTemporaryDir data{QDir::current().filePath("bench-conversations-XXXXXX")};
    AppContext context{[this] {
        AppConfig c = AppConfig::defaults();
        c.dataDir = data.path();
        c.apiUrl = QStringLiteral("http://127.0.0.1:1/api");
        return c;
    }()};
    DiagSink quiet = setDiagSink([](const QString&) {});
    WebSocketService* push = nullptr;
    FriendSessionRepository* cache = nullptr;

    Fixture() {
        context.provide<HttpClient>(std::make_unique<HttpClient>());
        context.provide<SecretStore>(std::make_unique<MemorySecrets>());
        context.provide<UserService>(std::make_unique<UserService>(context));
        auto& api = context.provide<ApiService>(std::make_unique<ApiService>(context));
        context.provide<SessionItemService>(std::make_unique<SessionItemService>(api));
        context.provide<UnreadProvider>(std::make_unique<UnreadProvider>());
        push = &context.provide<WebSocketService>(std::make_unique<WebSocketService>(context));
        auto db = bench::provideSessionDatabase(context);
        cache = &context.provide<FriendSessionRepository>(
            std::make_unique<FriendSessionRepository>(db.provider, context.session()));
        QCoro::waitFor(db.service.initialize());
    }
    ~Fixture() { setDiagSink(quiet); }

    // A shown conversation page whose first page request has failed.
    std::unique_ptr<SessionItemPage> open(const QString& id) {
        FriendSession s;
        s.id = id;
        s.type = QStringLiteral("friend");
        s.title = QStringLiteral("星辰大海");
        auto page = std::make_unique<SessionItemPage>(id, QVariant::fromValue(s));
        page->resize(1020, 720);
        page->show();
        while (page->loader().isFirstLoading())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QApplication::processEvents();
        return page;
    }
    void deliver(const QString& text) {
        const WebSocketMessage message = WebSocketMessage::parse(text);
        push->dispatch(message.type, message.body);
    }
};

Fixture* g_fixture = nullptr;

// One push, from its frame to the repainted history, into a conversation of range(0) messages.
void BM_PushIntoOpenConversation(benchmark::State& state) {
    Fixture& f = *g_fixture;
    const int held = int(state.range(0));
    const QString id = QStringLiteral("bench-%1").arg(held);
    std::unique_ptr<SessionItemPage> page = f.open(id);
    for (int i = 0; i < held; ++i)
        f.deliver(frame(id, -i - 1));
    QApplication::processEvents();
    int n = 0;
    double updateNs = 0, paintNs = 0;
    for (auto _ : state) {
        const QString text = frame(id, n++);
        QElapsedTimer timer;
        timer.start();
        f.deliver(text);
        QApplication::processEvents(); // the end of the turn: the push is added and scrolled to
        const qint64 updated = timer.nsecsElapsed();
        page->chat()->historyView()->viewport()->repaint();
        updateNs += double(updated);
        paintNs += double(timer.nsecsElapsed() - updated);
    }
    const double pushes = double(state.iterations());
    state.counters["messages"] = double(page->messages().size());
    // The frame to the updated rows, and the repaint of the history after it, per push.
    state.counters["updateUs"] = updateNs / pushes / 1e3;
    state.counters["paintUs"] = paintNs / pushes / 1e3;
}

// From making the list page to its first painted cached rows.
void BM_ListOfCachedConversations(benchmark::State& state) {
    Fixture& f = *g_fixture;
    QList<FriendSession> sessions;
    for (int i = 0; i < kCached; ++i) {
        FriendSession s;
        s.id = QStringLiteral("cached-%1").arg(i);
        s.type = i % 9 == 0 ? QStringLiteral("group") : QStringLiteral("friend");
        s.title = QStringLiteral("好友 %1 号").arg(i);
        s.lastMessage = QStringLiteral("今晚八点老地方集合，缺一个辅助");
        s.lastTime = QDateTime::currentDateTime().addSecs(-60 * i);
        sessions.append(s);
    }
    QCoro::waitFor(f.cache->saveSessions(sessions));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto page = std::make_unique<FriendPage>(new QWidget);
        page->resize(1280, 720);
        page->show();
        while (page->isLoading())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        page->list()->viewport()->repaint();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        state.PauseTiming();
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_PushIntoOpenConversation)
    ->Arg(0)
    ->Arg(kHistory)
    ->Iterations(kBurst)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListOfCachedConversations)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return orvo::bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
