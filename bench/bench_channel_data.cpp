// What users wait for in the channel data: the cache write that every channel list load waits
// for, and a burst of pushed sub-channel counts on the user-interface thread.
#include "app/app_context.h"
#include "bench_database.h"
#include "benchmark_main.h"
#include "foundation/json.h"
#include "models/websocket_message.h"
#include "providers/channel_unread_provider.h"
#include "repositories/channel_repository.h"
#include "services/channel/channel_unread_ws_setup.h"
#include "services/new_message_alerts.h"
#include "services/platform/database_provider.h"
#include "services/platform/desktop/database_service_desktop.h"
#include "services/websocket_service.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

constexpr int kChannels = 30;
constexpr int kGroups = 10;
constexpr int kSons = 10;
constexpr int kFrames = 10000;

template <typename T> T await(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}
void await(QCoro::Task<> task) {
    QCoro::waitFor(std::move(task));
}

QList<Channel> fullTrees() {
    QList<Channel> channels;
    for (int c = 0; c < kChannels; ++c) {
        Channel channel;
        channel.id = QString::number(1839470000000000000LL + c);
        channel.createUser = QStringLiteral("10001");
        channel.name = QStringLiteral("周末开黑小分队 %1").arg(c);
        channel.icon = QStringLiteral("https://cdn.orvo.gg/channel/%1/icon.png").arg(c);
        channel.background = QStringLiteral("https://cdn.orvo.gg/channel/%1/banner.png").arg(c);
        channel.level = 3;
        channel.helpNum = 42;
        channel.isShowLevel = true;
        channel.isExist = true;
        channel.unreadCount = c % 4;
        channel.isMuted = c % 5 == 0;
        QList<ChannelGroup> groups;
        for (int g = 0; g < kGroups; ++g) {
            ChannelGroup group;
            group.id = channel.id + QStringLiteral("-g%1").arg(g);
            group.channelId = channel.id;
            group.name = QStringLiteral("分组 %1").arg(g);
            for (int s = 0; s < kSons; ++s) {
                ChannelSon son;
                son.id = group.id + QStringLiteral("-s%1").arg(s);
                son.groupId = group.id;
                son.name = QStringLiteral("子频道 %1").arg(s);
                son.type = s % 3 == 0 ? QStringLiteral("voice") : QStringLiteral("text");
                if (s % 3 == 0)
                    son.rtcUsers = QStringList{QStringLiteral("10002"), QStringLiteral("10003")};
                son.lastMessage = QStringLiteral("今晚八点老地方集合，缺一个辅助");
                son.unreadCount = s % 4;
                son.isMuted = s == 7;
                group.channelSons.append(std::move(son));
            }
            groups.append(std::move(group));
        }
        channel.channelGroups = std::move(groups);
        channels.append(std::move(channel));
    }
    return channels;
}

QVariant column(const std::optional<QString>& v) {
    return v ? QVariant(*v) : QVariant();
}

// The save as each statement on its own (each its own transaction), step for step: the stored
// groups are looked up, the row replaced, the old tree deleted, each sub-channel deleted by id
// and inserted.
void saveStatementByStatement(DatabaseService& db, const Channel& c) {
    const QVariantList id{c.id};
    await(db.deleteRows("channel", "id = ?", id));
    await(db.insert("channel", {{"id", c.id},
                                {"createUser", column(c.createUser)},
                                {"name", column(c.name)},
                                {"icon", column(c.icon)},
                                {"background", column(c.background)},
                                {"level", *c.level},
                                {"helpNum", *c.helpNum},
                                {"isShowLevel", 1},
                                {"defaultChannel", column(c.defaultChannel)},
                                {"defaultWelcomeChannel", column(c.defaultWelcomeChannel)},
                                {"isExist", 1},
                                {"unreadCount", *c.unreadCount},
                                {"isMuted", c.muted() ? 1 : 0}}));
    for (const QVariantMap& g : await(db.query("channel_group", "channelId = ?", id)))
        await(db.deleteRows("channel_son", "groupId = ?", {g.value("id")}));
    await(db.deleteRows("channel_group", "channelId = ?", id));
    for (const ChannelGroup& g : *c.channelGroups) {
        await(db.insert("channel_group", {{"id", g.id}, {"channelId", g.channelId}, {"name", g.name}}));
        for (const ChannelSon& s : g.channelSons) {
            await(db.deleteRows("channel_son", "id = ?", {s.id}));
            await(db.insert("channel_son",
                            {{"id", s.id},
                             {"groupId", s.groupId},
                             {"name", s.name},
                             {"type", s.type},
                             {"rtcUsers", s.rtcUsers ? QVariant(s.rtcUsers->join(',')) : QVariant()},
                             {"lastMessage", column(s.lastMessage)},
                             {"unreadCount", *s.unreadCount},
                             {"isMuted", s.isMuted.value_or(false) ? 1 : 0}}));
        }
    }
}

struct CacheFixture {
    // Beside the build, on the same kind of disk as a user's temporary folder.
    QTemporaryDir data{QDir::current().filePath("bench-channel-XXXXXX")};
    AppContext context{[this] {
        AppConfig c = AppConfig::defaults();
        c.dataDir = data.path();
        return c;
    }()};
    DatabaseServiceDesktop* db = nullptr;
    DatabaseProvider& provider;
    ChannelRepository repository;

    CacheFixture() : provider(provideDatabase()), repository(provider, context.session()) {}

    DatabaseProvider& provideDatabase() {
        auto database = bench::provideSessionDatabase(context);
        db = &database.service;
        return database.provider;
    }
};

// Both forms re-save over the trees the previous load stored, as every later list load does.
void BM_SaveChannelsTransactionVersusStatements(benchmark::State& state) {
    CacheFixture f;
    const QList<Channel> channels = fullTrees();
    await(f.repository.saveChannels(channels));
    double transactionSeconds = 0;
    double statementSeconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        await(f.repository.saveChannels(channels));
        transactionSeconds += timer.nsecsElapsed() / 1e9;

        timer.restart();
        for (const Channel& c : channels)
            saveStatementByStatement(*f.db, c);
        statementSeconds += timer.nsecsElapsed() / 1e9;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["transaction_ms"] = transactionSeconds / n * 1000;
    state.counters["statements_ms"] = statementSeconds / n * 1000;
    state.counters["speedup"] = statementSeconds / transactionSeconds;
}

// The transaction form alone: wall time beside CPU time shows what the disk adds.
void BM_SaveChannels(benchmark::State& state) {
    CacheFixture f;
    const QList<Channel> channels = fullTrees();
    await(f.repository.saveChannels(channels));
    for (auto _ : state)
        await(f.repository.saveChannels(channels));
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kChannels * (1 + kGroups * (1 + kSons)),
                           benchmark::Counter::kIsRate);
}

QStringList sonUnreadFrames() {
    QStringList frames;
    frames.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        const Json body = {
            {"channelId", QString::number(1839470000000000000LL + i % 5)},
            {"channelSonId", QStringLiteral("1839472058123456%1").arg(i % 50, 3, 10, QChar('0'))},
            {"unreadCount", i % 7}};
        frames << dumpJsonText(Json{{"type", "channel_son_unread"}, {"body", body}});
    }
    return frames;
}

// Frame text to held count: decoded, dispatched to the channel handler, stored in the provider,
// which notifies a listener as the menu's badges would be.
void BM_ChannelSonUnreadFrames(benchmark::State& state) {
    QTemporaryDir data;
    AppConfig config = AppConfig::defaults();
    config.dataDir = data.path();
    AppContext context(config);
    context.provide<NewMessageAlerts>(std::make_unique<SilentMessageAlerts>());
    auto& socket = context.provide<WebSocketService>(std::make_unique<WebSocketService>(context));
    ChannelUnreadProvider unread;
    setupChannelUnreadWebSocketHandlers(unread, socket, context);
    qint64 notified = 0;
    QObject::connect(&unread, &Notifier::changed, [&notified] { ++notified; });
    const QStringList frames = sonUnreadFrames();
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const QString& frame : frames) {
            const WebSocketMessage message = WebSocketMessage::parse(frame);
            socket.dispatch(message.type, message.body);
        }
        seconds += timer.nsecsElapsed() / 1e9;
    }
    benchmark::DoNotOptimize(notified);
    const double handled = static_cast<double>(state.iterations()) * kFrames;
    state.counters["us_per_frame"] = seconds / handled * 1e6;
    state.counters["notifications"] = static_cast<double>(notified);
}

} // namespace

// Goals: the transaction form under 100 ms for 30 full trees and at least 20 times faster than
// the statements; a frame under 20 µs, so a thousand never hold the window past one 60 Hz frame.
BENCHMARK(BM_SaveChannelsTransactionVersusStatements)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveChannels)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChannelSonUnreadFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return orvo::bench::runWithCoreApplication(argc, argv);
}
