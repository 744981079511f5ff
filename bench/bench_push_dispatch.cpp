// One push frame as the backend sends a new conversation message: decoded, then handed to the
// three listeners that usually hold the type (unread counts, the open conversation, the list).
#include "app/app_context.h"
#include "benchmark_main.h"
#include "foundation/json.h"
#include "models/websocket_message.h"
#include "services/websocket_service.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

QString typicalFrame() {
    const Json body = {
        {"id", "1839472058123456789"},
        {"sessionId", "1839470000000000001"},
        {"userId", "10002"},
        {"type", "text"},
        {"content",
         R"([{"insert":"今晚开黑吗？我在房间里等你，"},{"insert":"新版本","attributes":{"bold":true}},)"
         R"({"insert":"更新了快来试试\n"}])"},
        {"contentParse", "今晚开黑吗？我在房间里等你，新版本更新了快来试试"},
        {"createTime", "2026-01-15T20:31:07"},
        {"user",
         {{"id", "10002"},
          {"nickname", "小鹿"},
          {"nicknameCode", "2048"},
          {"headPortrait", "https://cdn.orvo.gg/avatar/10002/3f9c2b.png"},
          {"online", true}}},
        {"unreadCount", 3}};
    return dumpJsonText(Json{{"type", "chat_new_msg"}, {"body", body}});
}

void BM_PushParseAndDispatch(benchmark::State& state) {
    QTemporaryDir data;
    AppConfig config = AppConfig::defaults();
    config.dataDir = data.path();
    AppContext context(config);
    WebSocketService socket(context);
    qint64 seen = 0;
    socket.addListener("chat_new_msg", [&](const Json& b) { seen += readInt(b, "unreadCount"); });
    socket.addListener("chat_new_msg", [&](const Json& b) { seen += readString(b, "sessionId").size(); });
    socket.addListener("chat_new_msg", [&](const Json& b) {
        seen += readString(b.at("user"), "nickname").size() + readString(b, "contentParse").size();
    });
    const QString frame = typicalFrame();
    for (auto _ : state) {
        const WebSocketMessage message = WebSocketMessage::parse(frame);
        socket.dispatch(message.type, message.body);
    }
    benchmark::DoNotOptimize(seen);
    state.counters["frame_bytes"] = static_cast<double>(frame.toUtf8().size());
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

// 100,000 frames; the goal is at most 16 µs per frame.
BENCHMARK(BM_PushParseAndDispatch)->Iterations(100000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return orvo::bench::runWithCoreApplication(argc, argv);
}
