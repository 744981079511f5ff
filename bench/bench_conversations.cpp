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
//   - The same pushes ("channel_new_msg") into an open text channel page, empty and with 5,000
//     messages; a burst of 20,000 at 2,000 a second into 10,000 (worst frame gap, goal ≤ 50 ms);
//     and one message of 16 MiB (the GUI thread's time to the frame that shows it, goal ≤ 50 ms,
//     and the resident memory it adds, goal ≤ 3× its text).
// A small server on 127.0.0.1 answers the text channel's detail and an empty first page; every
// other request fails, so the pages keep what they have.
//
//   bench_conversations    the benchmarks, offscreen
#include "app/app_context.h"
#include "bench_database.h"
#include "benchmark_main.h"
#include "foundation/diag.h"
#include "frame_figures.h"
#include "models/websocket_message.h"
#include "os/secret_store.h"
#include "pages/channel/text_channel_page.h"
#include "pages/friend/friend_page.h"
#include "pages/friend/session_item_page.h"
#include "providers/unread_provider.h"
#include "repositories/friend_session_repository.h"
#include "services/api_service.h"
#include "services/channel/member_list_service.h"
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
#include <QHttpServer>
#include <QHttpServerResponse>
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

// A "channel_new_msg" frame of sub-channel "s1" whose text is `text`.
QString channelFrame(int n, const std::string& text) {
    const Json body{{"channelSonId", "s1"},
                    {"id", "channel-push-" + std::to_string(n)},
                    {"type", "text"},
                    {"content", dumpJsonText(Json::array({Json{{"insert", text + "\n"}}}))},
                    {"createTime", QDateTime::currentDateTime().toString(Qt::ISODateWithMs)},
                    {"user", {{"id", n % 3 == 0 ? "10001" : "10002"}, {"nickname", "星辰大海"}}}};
    return dumpJsonText(Json{{"type", "channel_new_msg"}, {"body", body}});
}

QHttpServerResponse envelope(const Json& body) {
    return QHttpServerResponse(
        "application/json",
        QByteArray::fromStdString(Json{{"status", 200}, {"message", "ok"}, {"body", body}}.dump()));
}

// The text channel's detail and an empty history.
struct ChannelServer {
    QHttpServer server;
    quint16 port = 0;
    ChannelServer() {
        server.route("/api/channelSon/getChannelSon/<arg>/<arg>",
                     [](const QString& channel, const QString& son) {
                         return envelope(Json{{"id", son.toStdString()},
                                              {"channelId", channel.toStdString()},
                                              {"groupId", "g1"},
                                              {"name", "大厅"},
                                              {"type", "text"},
                                              {"maxNum", 0},
                                              {"channelName", "周末小队"},
                                              {"defaultWelcomeChannel", son.toStdString()},
                                              {"isExist", true},
                                              {"inviteId", "OVC1"}});
                     });
        server.route("/api/channelSonRecord/getChannelRecord", [] {
            return envelope(Json{{"list", Json::array()}, {"isNested", false}});
        });
        port = server.listen(QHostAddress::LocalHost, 0);
    }
};

struct Fixture {
    QTemporaryDir data{QDir::current().filePath("bench-conversations-XXXXXX")};
    ChannelServer channelServer;
    AppContext context{[this] {
        AppConfig c = AppConfig::defaults();
        c.dataDir = data.path();
        c.apiUrl = QStringLiteral("http://127.0.0.1:%1/api").arg(channelServer.port);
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
        context.provide<MemberListService>(std::make_unique<MemberListService>(context.preferences()));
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
    // A shown text channel page whose detail and empty first page have come.
    std::unique_ptr<TextChannelPage> openChannel() {
        auto page = std::make_unique<TextChannelPage>(QStringLiteral("c1"), QStringLiteral("s1"));
        page->resize(1280, 720);
        page->show();
        QElapsedTimer waited;
        waited.start();
        while (page->showsPlaceholder() && waited.elapsed() < 10'000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (page->showsPlaceholder())
            qFatal("the text channel's detail did not come");
        QApplication::processEvents();
        return page;
    }
    void deliver(const QString& text) {
        const WebSocketMessage message = WebSocketMessage::parse(text);
        push->dispatch(message.type, message.body);
    }
};

Fixture* g_fixture = nullptr;

// Times each push of the benchmark's loop on an open page: from its frame to the updated rows at
// the end of the turn, and the repaint of the history after it.
template <class Page, class FrameOf> void timePushes(benchmark::State& state, Page& page, FrameOf frameOf) {
    int n = 0;
    double updateNs = 0, paintNs = 0;
    for (auto _ : state) {
        const QString text = frameOf(n++);
        QElapsedTimer timer;
        timer.start();
        g_fixture->deliver(text);
        QApplication::processEvents(); // the end of the turn: the push is added and scrolled to
        const qint64 updated = timer.nsecsElapsed();
        page.chat()->historyView()->viewport()->repaint();
        updateNs += double(updated);
        paintNs += double(timer.nsecsElapsed() - updated);
    }
    const double pushes = double(state.iterations());
    state.counters["messages"] = double(page.messages().size());
    state.counters["updateUs"] = updateNs / pushes / 1e3;
    state.counters["paintUs"] = paintNs / pushes / 1e3;
}

// One push, from its frame to the repainted history, into a conversation of range(0) messages.
void BM_PushIntoOpenConversation(benchmark::State& state) {
    Fixture& f = *g_fixture;
    const int held = int(state.range(0));
    const QString id = QStringLiteral("bench-%1").arg(held);
    std::unique_ptr<SessionItemPage> page = f.open(id);
    for (int i = 0; i < held; ++i)
        f.deliver(frame(id, -i - 1));
    QApplication::processEvents();
    timePushes(state, *page, [&id](int n) { return frame(id, n); });
}

// One push, from its frame to the repainted history, into a text channel of range(0) messages.
void BM_PushIntoTextChannel(benchmark::State& state) {
    Fixture& f = *g_fixture;
    std::unique_ptr<TextChannelPage> page = f.openChannel();
    for (int i = 0; i < int(state.range(0)); ++i)
        f.deliver(channelFrame(-i - 1, "今晚八点老地方集合，别迟到 🎮"));
    QApplication::processEvents();
    timePushes(state, *page, [](int n) { return channelFrame(n, "今晚八点老地方集合，别迟到 🎮"); });
}

// 20,000 pushes at 2,000 a second into a text channel of 10,000 messages, frames at 60 a second:
// each frame's work from the frames of its 16.7 ms to the painted history.
void BM_PushBurstIntoTextChannel(benchmark::State& state) {
    Fixture& f = *g_fixture;
    for (auto _ : state) {
        std::unique_ptr<TextChannelPage> page = f.openChannel();
        for (int i = 0; i < 10000; ++i)
            f.deliver(channelFrame(-i - 1, "今晚八点老地方集合，别迟到 🎮"));
        QApplication::processEvents();
        QWidget* viewport = page->chat()->historyView()->viewport();
        bench::timePushBurst(
            state, 20000, 2000, [&](int n) { f.deliver(channelFrame(n, "来了来了，马上上线")); },
            [&] { viewport->repaint(); });
        state.counters["messages"] = double(page->messages().size());
    }
}

// One "channel_new_msg" of 16 MiB of text: from the socket's parsed frame to the frame that shows
// it, and the resident memory it adds.
void BM_HugeTextChannelPush(benchmark::State& state) {
    Fixture& f = *g_fixture;
    constexpr size_t kBytes = 16 * 1024 * 1024;
    std::unique_ptr<TextChannelPage> page = f.openChannel();
    int n = 0;
    double addedMiB = 0, cpuMs = 0, parseMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double before = double(bench::residentBytes()) / (1024.0 * 1024.0);
        WebSocketMessage message = [&] {
            const QString frameText = channelFrame(n++, std::string(kBytes, 'a'));
            QElapsedTimer parsing;
            parsing.start();
            // The connection's own parse of the frame, before the page: reported beside it.
            WebSocketMessage parsed = WebSocketMessage::parse(frameText);
            parseMs = double(parsing.nsecsElapsed()) / 1e6;
            return parsed;
        }();
        const double cpu = bench::threadCpuMs();
        state.ResumeTiming();
        f.push->dispatch(message.type, message.body);
        QApplication::processEvents();
        page->chat()->historyView()->viewport()->repaint();
        state.PauseTiming();
        cpuMs = bench::threadCpuMs() - cpu;
        message = {};
        addedMiB = double(bench::residentBytes()) / (1024.0 * 1024.0) - before;
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = cpuMs;
    state.counters["frameParse_ms"] = parseMs;
    state.counters["text_MiB"] = double(kBytes) / (1024.0 * 1024.0);
    state.counters["rssAdded_MiB"] = addedMiB;
    state.counters["rssAdded_x"] = addedMiB * 1024.0 * 1024.0 / double(kBytes);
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
BENCHMARK(BM_PushIntoTextChannel)->Arg(0)->Arg(kHistory)->Iterations(kBurst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushBurstIntoTextChannel)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HugeTextChannelPush)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOfCachedConversations)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return orvo::bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
