// The chat history as users wait for it: a 1280 × 720 chat view holding 10,000 messages by five
// authors over twelve days, drawn by the real painters: mostly rich text of one to twenty lines
// (Chinese text and emoji, bold, italic, strike-through, colours, links, inline code, quotes),
// some HTML and plain text, about one in eight with a picture (fetched from a picture server the
// benchmark starts on 127.0.0.1, shown at most 260 px wide, a few of them broken), about one in
// twelve an invitation card; the newest two are being sent and a few failed; 200 distinct
// avatars. Measured:
//   - an older page of 50 arriving (the update and the next full frame), a new and a replaced
//     message (the update and the frame that shows it);
//   - one pushed message of 16 MiB into the open history: the GUI thread's time until the frame
//     that shows it (goal ≤ 50 ms) and the resident memory it adds (goal ≤ 3× its text);
//   - 20,000 pushed messages at 2,000 a second into the history of 10,000: the worst frame gap
//     (goal ≤ 50 ms); and the cost of one push, with its frame, into histories of 1,000, 10,000
//     and 100,000 messages (it must not grow with the history);
//   - a jump of the scroll bar into a region not seen yet (the frame after it);
//   - wheel scrolling from the newest to the oldest message in 120 px steps, one step per
//     16.7 ms frame with the event loop running between them: each step from the wheel event to
//     the finished paint (mean, p99, max), and the GUI thread's CPU time of the same steps;
//   - the first full frame after the window is resized;
//   - resident memory of the whole process (MiB, after the allocator's free memory is given
//     back with malloc_trim) with the empty view, with 1,000 and with 10,000 messages, after the
//     first and after a second full pass.
//
//   bench_chat_history                 the benchmarks, offscreen
//   bench_chat_history --show [--light] [--top] [--skeleton] [--icon=ADDRESS]
//                      [--expanded] [--emoji] [--no-permission]
//                                      shows the window with the same history and waits: the
//                                      newest messages, or the oldest under the header with
//                                      --top, or the loading placeholder with --skeleton; the
//                                      editor expanded over a formatted draft with a picture,
//                                      with its emoji menu open, or the no-permission box
#include "app/app_context.h"
#include "foundation/delta/delta_document.h"
#include "frame_figures.h"
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "utils/image_loader.h"
#include "widgets/chat/chat_edit.h"
#include "widgets/chat/chat_history_model.h"
#include "widgets/chat/chat_history_view.h"
#include "widgets/chat/chat_image_files.h"
#include "widgets/chat/chat_message_delegate.h"
#include "widgets/chat/chat_skeleton.h"
#include "widgets/chat/chat_text_edit.h"
#include "widgets/chat/chat_widget.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

using namespace orvo;

namespace {

constexpr int kMessages = 10000;
constexpr int kPage = 50;
const QSize kWindow(1280, 720);
constexpr qint64 kFrameNs = 16'700'000;

const char* const kAuthors[][2] = {
    {"10001", "欧沃小队长"}, {"10002", "星辰大海"}, {"10003", "晚风"},
    {"10004", "像素猎人"},   {"10005", "橘子汽水"},
};
const char* const kLines[] = {
    "今晚八点老地方集合，别迟到 🎮",
    "我先去把红石机关修好，上次被苦力怕炸了一半",
    "好的收到 👍",
    "有人要一起刷末地城吗？缺一个会搭路的",
    "哈哈哈哈这个截图笑死我了 😂",
    "服务器刚才卡了一下，你们那边也是吗",
    "明天周末，可以玩通宵 🌙",
    "新版本的洞穴地图有人试过吗？听说矿物分布改了很多",
    "我带了钻石镐和附魔书，够用了",
    "等我五分钟，吃完饭就上线 🍜",
    "这波操作太秀了！！！",
    "记得把床放在基地里面，不然复活点会丢",
};
const char* const kCode[] = {"/tp @p 100 64 -20", "/gamerule keepInventory true", "ping 127.0.0.1",
                             "/weather clear"};

// Deterministic numbers from an index.
quint32 mixed(quint32 x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

std::string line(int i, int l) {
    return kLines[mixed(i * 31 + l) % std::size(kLines)];
}

// The picture server: a few photographs of different proportions, served under any name.
class PictureServer {
public:
    PictureServer() {
        const QSize sizes[] = {{640, 480}, {800, 450}, {480, 640}, {1200, 800}, {300, 200}, {4000, 3000}};
        int n = 0;
        for (QSize size : sizes) {
            QImage image(size, QImage::Format_RGB32);
            QPainter p(&image);
            QLinearGradient g(0, 0, size.width(), size.height());
            g.setColorAt(0, QColor::fromHsv((n * 57) % 360, 160, 230));
            g.setColorAt(1, QColor::fromHsv((n * 57 + 140) % 360, 200, 120));
            p.fillRect(image.rect(), g);
            p.setBrush(QColor(255, 255, 255, 90));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(size.width() * 0.7, size.height() * 0.3), size.height() * 0.18,
                          size.height() * 0.18);
            p.end();
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "JPEG", 85);
            m_photos << bytes;
            ++n;
        }
        m_server.route("/avatar/<arg>", [](const QString& name) {
            QImage image(96, 96, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(int(qHash(name) % 360), 140, 210));
            QPainter p(&image);
            p.setBrush(QColor(255, 255, 255, 200));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(30, 18, 36, 36));
            p.drawEllipse(QRectF(16, 60, 64, 60));
            p.end();
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return QHttpServerResponse("image/png", bytes);
        });
        m_server.route("/photo/<arg>", [this](const QString& name) {
            return QHttpServerResponse("image/jpeg", m_photos[int(qHash(name) % m_photos.size())]);
        });
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString avatar(const QString& userId) const {
        return QStringLiteral("http://127.0.0.1:%1/avatar/%2.png").arg(m_port).arg(userId);
    }
    QString address(int i) const {
        // A few are broken: no such picture here.
        if (mixed(i) % 40 == 0)
            return QStringLiteral("http://127.0.0.1:%1/missing/%2.jpg").arg(m_port).arg(i);
        return QStringLiteral("http://127.0.0.1:%1/photo/%2.jpg").arg(m_port).arg(i);
    }

private:
    QHttpServer m_server;
    QList<QByteArray> m_photos;
    quint16 m_port = 0;
};

PictureServer* g_pictures = nullptr;

// A rich-text op list of `lines` lines in the formats of real messages.
Json richOps(int i, int lines, bool picture) {
    Json ops = Json::array();
    for (int l = 0; l < lines; ++l) {
        const quint32 style = mixed(i * 13 + l) % 10;
        const std::string text = line(i, l);
        switch (style) {
        case 0:
            ops.push_back({{"insert", "重点："}, {"attributes", {{"bold", true}}}});
            ops.push_back({{"insert", text + "\n"}});
            break;
        case 1:
            ops.push_back({{"insert", text}, {"attributes", {{"italic", true}}}});
            ops.push_back({{"insert", "\n"}});
            break;
        case 2:
            ops.push_back({{"insert", "输入 "}});
            ops.push_back(
                {{"insert", kCode[mixed(i + l) % std::size(kCode)]}, {"attributes", {{"code", true}}}});
            ops.push_back({{"insert", " 就行\n"}});
            break;
        case 3:
            ops.push_back({{"insert", "攻略在这里："}});
            ops.push_back(
                {{"insert", "服务器百科"}, {"attributes", {{"link", "https://wiki.orvo.test/servers"}}}});
            ops.push_back({{"insert", "\n"}});
            break;
        case 4:
            ops.push_back({{"insert", text}});
            ops.push_back({{"insert", "\n"}, {"attributes", {{"blockquote", true}}}});
            break;
        case 5:
            ops.push_back({{"insert", text}, {"attributes", {{"color", "#e53935"}}}});
            ops.push_back({{"insert", "\n"}});
            break;
        case 6:
            ops.push_back({{"insert", "旧计划"}, {"attributes", {{"strike", true}}}});
            ops.push_back({{"insert", " " + text + "\n"}});
            break;
        default:
            ops.push_back({{"insert", text + "\n"}});
        }
    }
    if (picture) {
        ops.push_back({{"insert", {{"image", g_pictures->address(i).toStdString()}}}});
        ops.push_back({{"insert", "\n"}});
    }
    return ops;
}

QString htmlText(int i, int lines) {
    QString html;
    for (int l = 0; l < lines; ++l)
        html +=
            QStringLiteral("<p>%1 <b>（公告）</b> <a href=\"https://www.orvo.test/notice/%2\">详情</a></p>")
                .arg(QString::fromStdString(line(i, l)))
                .arg(i);
    return html;
}

QString plainText(int i, int lines) {
    QStringList out;
    for (int l = 0; l < lines; ++l)
        out << QString::fromStdString(line(i, l));
    return out.join(u'\n');
}

QString inviteText(int i, bool channel) {
    if (channel)
        return dumpJsonText(Json{{"channelName", "像素工坊"},
                                 {"channelUserNum", "128"},
                                 {"inviteCode", "OVDEMO"},
                                 {"isJoin", i % 2 == 0}});
    return dumpJsonText(Json{{"gameName", "我的世界"},
                             {"gameRoomName", "周末生存服"},
                             {"roomNo", "2048"},
                             {"maxHeadcount", 8},
                             {"joinUserTotal", 3},
                             {"nickname", "晚风"}});
}

ChatMessage message(int i, QDateTime time) {
    const auto& author = kAuthors[(mixed(i / 3) % 5)];
    const quint32 roll = mixed(i * 7 + 1) % 100;
    const int lines = roll < 60   ? 1
                      : roll < 85 ? 1 + static_cast<int>(mixed(i) % 4)
                                  : 1 + static_cast<int>(mixed(i) % 20);
    const quint32 kind = mixed(i * 11 + 5) % 96;
    QString type = QStringLiteral("text");
    QString content;
    if (kind < 8) { // one in twelve
        const bool channel = kind < 4;
        type = channel ? QStringLiteral("channel_invite") : QStringLiteral("game_invite");
        content = inviteText(i, channel);
    } else if (kind < 20) { // one in eight
        content = dumpJsonText(richOps(i, qMin(lines, 3), true));
    } else if (kind < 25) {
        content = htmlText(i, qMin(lines, 4));
    } else if (kind < 32) {
        content = plainText(i, lines);
    } else {
        content = dumpJsonText(richOps(i, lines, false));
    }
    const QString userId = QString::fromLatin1(author[0]);
    const QString nickname = QString::fromUtf8(author[1]);
    // 200 distinct avatars over the history, as a busy channel shows.
    const QString avatar = g_pictures->avatar(QString::number(mixed(i / 3) % 200));
    return ChatMessage{QString::number(100000 + i),
                       userId,
                       nickname,
                       avatar,
                       content,
                       time,
                       type,
                       userId,
                       nickname,
                       {ChatMessageContent{type, content, time, true}},
                       false,
                       QString()};
}

// Newest first, as hosts keep it: `count` messages ending now, spread over twelve days; the
// newest two being sent, a few failed.
QList<ChatMessage> history(int count) {
    QList<ChatMessage> oldestFirst;
    const QDateTime end = QDateTime::currentDateTime();
    const qint64 span = 12LL * 24 * 3600;
    for (int i = 0; i < count; ++i) {
        ChatMessage m = message(i, end.addSecs(-span + span * i / count));
        if (mixed(i * 3 + 7) % 300 == 0)
            m = m.copyWith({.errorMsg = QStringLiteral("发送失败：网络连接已断开")});
        oldestFirst.append(m);
    }
    for (int i = qMax(0, count - 2); i < count; ++i)
        oldestFirst[i] = oldestFirst[i].copyWith({.loading = true});
    oldestFirst[qMax(0, count - 3)] =
        oldestFirst[qMax(0, count - 3)].copyWith({.errorMsg = QStringLiteral("发送失败：网络连接已断开")});
    return QList<ChatMessage>(oldestFirst.rbegin(), oldestFirst.rend());
}

// The whole process's resident memory, after the allocator's free memory went back.
double residentMiB() {
    return double(bench::residentBytes()) / (1024.0 * 1024.0);
}

// Lets the event loop run for `ms`, as frames go by.
void runFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The calling thread's CPU time.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Step {
    double wallMs = 0, cpuMs = 0;
};

struct Memory {
    double empty = 0, thousand = 0, tenThousand = 0, firstPass = 0, secondPass = 0;
};

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<AppContext> context;
    ThemeProvider* theme = nullptr;
    PictureServer pictures;
    QList<ChatMessage> all;
    std::unique_ptr<ChatWidget> chat;
    Memory memory;

    explicit Fixture(bool light) {
        g_pictures = &pictures;
        AppConfig config = AppConfig::defaults();
        config.dataDir = dir.path();
        context = std::make_unique<AppContext>(config);
        theme = &context->provide<ThemeProvider>(std::make_unique<ThemeProvider>(context->preferences()));
        theme->setThemeType(light ? ThemeType::Light : ThemeType::Dark);
        chat = std::make_unique<ChatWidget>();
        chat->resize(kWindow);
        chat->setChatBegin(ChatBegin{std::nullopt, QStringLiteral("大厅"),
                                     QStringLiteral("欢迎来到 #大厅 频道，这里是它的开始。")});
        chat->setHasMore(true);
        chat->setDraftKey(QStringLiteral("20001"));
        chat->show();
        runFor(200);
        memory.empty = residentMiB();
        settle(history(1000));
        memory.thousand = residentMiB();
        all = history(kMessages + kPage); // the oldest page comes last
        settle(loaded());
        memory.tenThousand = residentMiB();
    }
    // Shows `messages` at the bottom, pictures arrived.
    void settle(QList<ChatMessage> messages) {
        chat->setMessages(std::move(messages));
        QCoreApplication::processEvents();
        chat->scrollToBottom();
        runFor(500);
        chat->scrollToBottom();
        runFor(100);
    }
    QList<ChatMessage> loaded() const { return all.mid(0, kMessages); }
    ChatHistoryView& view() const { return *chat->historyView(); }
    void frame() { view().viewport()->repaint(); }
    // A message handed over as the hosts hand a pushed one, then the end of the turn and the
    // frame that shows it.
    void push(ChatMessage message) {
        chat->insertFirst(std::move(message));
        chat->scrollToBottomAfterFrame();
        QCoreApplication::processEvents();
        frame();
    }

    // One wheel pass from the newest to the oldest message; each step's times.
    std::vector<Step> wheelPass() {
        chat->scrollToBottom();
        runFor(300);
        QWidget* viewport = view().viewport();
        QScrollBar* bar = view().verticalScrollBar();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        std::vector<Step> steps;
        QElapsedTimer frameClock, step;
        while (bar->value() > 0) {
            frameClock.start();
            step.start();
            const double cpu = threadCpuMs();
            QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(viewport, &wheel);
            viewport->repaint();
            steps.push_back({double(step.nsecsElapsed()) / 1e6, threadCpuMs() - cpu});
            while (frameClock.nsecsElapsed() < kFrameNs)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        return steps;
    }
};

Fixture* g_fixture = nullptr;

void counters(benchmark::State& state) {
    const ChatHistoryView& view = g_fixture->view();
    state.counters["rows"] = g_fixture->chat->historyModel()->rowCount();
    state.counters["laidOut"] = view.laidOutRowCount();
}

// An older page of 50 arrives while the user reads in the middle: the update and the next frame.
void BM_PrependPage(benchmark::State& state) {
    Fixture& f = *g_fixture;
    const QList<ChatMessage> base = f.loaded();
    QScrollBar* bar = f.view().verticalScrollBar();
    for (auto _ : state) {
        state.PauseTiming();
        f.chat->setMessages(base);
        bar->setValue(bar->maximum() / 2);
        f.frame();
        state.ResumeTiming();
        f.chat->setMessages(f.all);
        f.frame();
    }
    counters(state);
    f.chat->setMessages(base);
    f.chat->scrollToBottom();
}

// A message arrives at the bottom, as every host hands it over: the update and the frame that
// shows it.
void BM_NewMessage(benchmark::State& state) {
    Fixture& f = *g_fixture;
    f.chat->setMessages(f.loaded());
    f.chat->scrollToBottom();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ChatMessage next = message(kMessages + 100 + n++, QDateTime::currentDateTime());
        state.ResumeTiming();
        f.push(std::move(next));
    }
    counters(state);
    f.chat->setMessages(f.loaded());
}

// A send's outcome replaces its message, found by id: the update and the frame that shows it.
void BM_ReplacedMessage(benchmark::State& state) {
    Fixture& f = *g_fixture;
    QList<ChatMessage> sending = f.loaded();
    sending[2] = sending[2].copyWith({.loading = true});
    f.chat->setMessages(sending);
    f.chat->scrollToBottom();
    const ChatMessage sent = sending[2].copyWith({.loading = false});
    bool toSent = true;
    for (auto _ : state) {
        f.chat->replaceMessage(toSent ? sent : sending[2]);
        f.frame();
        toSent = !toSent;
    }
    counters(state);
    f.chat->setMessages(f.loaded());
}

// One message of 16 MiB of text pushed into the open history: the GUI thread's time from its
// arrival to the frame that shows it, and the resident memory it adds with its record.
void BM_HugePushedMessage(benchmark::State& state) {
    Fixture& f = *g_fixture;
    constexpr qsizetype kBytes = 16 * 1024 * 1024;
    int n = 0;
    double addedMiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        f.chat->setMessages(f.loaded());
        f.chat->scrollToBottom();
        f.frame();
        const double before = residentMiB();
        const QString content = [] {
            const std::string body = "一段很长的消息 " + std::string(size_t(kBytes), 'a') + "\n";
            return dumpJsonText(Json::array({Json{{"insert", body}}}));
        }();
        const QDateTime now = QDateTime::currentDateTime();
        ChatMessage huge(QStringLiteral("huge-%1").arg(n++), QStringLiteral("10002"),
                         QStringLiteral("星辰大海"), g_pictures->avatar(QStringLiteral("10002")), content,
                         now, QStringLiteral("text"), QStringLiteral("10002"), QStringLiteral("星辰大海"),
                         {ChatMessageContent{QStringLiteral("text"), content, now, true}}, false, QString());
        const double cpu = threadCpuMs();
        state.ResumeTiming();
        f.push(std::move(huge));
        state.PauseTiming();
        state.counters["cpu_ms"] = threadCpuMs() - cpu;
        addedMiB = residentMiB() - before;
        state.ResumeTiming();
    }
    state.counters["text_MiB"] = double(kBytes) / (1024.0 * 1024.0);
    state.counters["rssAdded_MiB"] = addedMiB;
    state.counters["rssAdded_x"] = addedMiB * 1024.0 * 1024.0 / double(kBytes);
    counters(state);
    f.chat->setMessages(f.loaded());
}

// 20,000 messages pushed at 2,000 a second into the history of 10,000, while frames go by at
// 60 a second: each frame's work from the pushes of its 16.7 ms to the painted view.
void BM_PushBurst(benchmark::State& state) {
    Fixture& f = *g_fixture;
    for (auto _ : state) {
        f.chat->setMessages(f.loaded());
        f.chat->scrollToBottom();
        runFor(200);
        const QDateTime now = QDateTime::currentDateTime();
        bench::timePushBurst(
            state, 20000, 2000,
            [&](int n) {
                f.chat->insertFirst(message(kMessages + 1000 + n, now));
                f.chat->scrollToBottomAfterFrame();
            },
            [&] { f.frame(); });
    }
    counters(state);
    f.chat->setMessages(f.loaded());
}

// One push and the frame that shows it, into a history of range(0) messages.
void BM_PushCost(benchmark::State& state) {
    Fixture& f = *g_fixture;
    const int held = int(state.range(0));
    f.chat->setMessages(held == kMessages ? f.loaded() : history(held));
    f.chat->scrollToBottom();
    runFor(200);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ChatMessage next = message(held + 100 + n++, QDateTime::currentDateTime());
        state.ResumeTiming();
        f.push(std::move(next));
    }
    state.counters["messages"] = double(f.chat->historyModel()->messages().size());
    counters(state);
    f.chat->setMessages(f.loaded());
    runFor(200);
}

// The scroll bar dragged into a part of the history not shown yet: the frame after the jump.
// Each iteration goes somewhere else; the rows there have only their estimates.
void BM_ScrollBarJump(benchmark::State& state) {
    Fixture& f = *g_fixture;
    f.chat->scrollToBottom();
    runFor(100);
    QScrollBar* bar = f.view().verticalScrollBar();
    int n = 0;
    for (auto _ : state) {
        const double fraction = 0.05 + 0.1 * (n++ % 9);
        bar->setValue(int(bar->maximum() * fraction));
        f.frame();
        state.PauseTiming();
        runFor(50);
        state.ResumeTiming();
    }
    counters(state);
}

// Wall time from the wheel event to the finished paint, and beside it the GUI thread's own CPU
// time: on a loaded machine the two part where the thread waited for a core.
void reportSteps(benchmark::State& state, const std::vector<Step>& steps) {
    if (steps.empty())
        return;
    state.counters["steps"] = double(steps.size());
    for (auto [prefix, field] : {std::pair{"", &Step::wallMs}, std::pair{"cpu_", &Step::cpuMs}}) {
        std::vector<double> times;
        for (const Step& s : steps)
            times.push_back(s.*field);
        std::sort(times.begin(), times.end());
        double sum = 0;
        for (double t : times)
            sum += t;
        const std::string p(prefix);
        state.counters[p + "mean_ms"] = sum / double(times.size());
        state.counters[p + "p99_ms"] = times[size_t(double(times.size() - 1) * 0.99)];
        state.counters[p + "max_ms"] = times.back();
        state.counters[p + "over16ms"] =
            double(std::count_if(times.begin(), times.end(), [](double t) { return t >= 16; }));
    }
}

// Wheel scrolling through the whole history, newest to oldest, one 120 px step per frame.
void BM_WheelScroll(benchmark::State& state) {
    Fixture& f = *g_fixture;
    std::vector<Step> steps;
    for (auto _ : state)
        steps = f.wheelPass();
    reportSteps(state, steps);
    f.memory.firstPass = residentMiB();
    counters(state);
}

// The window is resized: the first full frame at the new size.
void BM_ResizedFrame(benchmark::State& state) {
    Fixture& f = *g_fixture;
    f.chat->scrollToBottom();
    bool narrow = true;
    for (auto _ : state) {
        f.chat->resize(narrow ? QSize(1000, 720) : kWindow);
        f.chat->repaint();
        narrow = !narrow;
    }
    counters(state);
    f.chat->resize(kWindow);
}

// A draft in every format the toolbar sets, with a pasted picture.
Json formattedDraft() {
    QImage picture(240, 150, QImage::Format_RGB32);
    picture.fill(QColor(0x3b, 0x6e, 0xa5));
    QPainter p(&picture);
    p.setBrush(QColor(0xf2, 0xc1, 0x4e));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(180, 45), 22, 22);
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.drawRect(0, 110, 240, 40);
    p.end();
    const std::optional<QString> path = ChatImageFiles::forCurrentContext().writePasted(picture);
    Json ops = Json::array({
        Json{{"insert", "今晚的安排："}, {"attributes", {{"bold", true}}}},
        Json{{"insert", "八点"}, {"attributes", {{"color", "#e53935"}}}},
        Json{{"insert", "老地方集合，带上"}},
        Json{{"insert", "钻石镐"}, {"attributes", {{"background", "#fdd835"}, {"italic", true}}}},
        Json{{"insert", "，服务器地址是 "}},
        Json{{"insert", "/connect 127.0.0.1"}, {"attributes", {{"code", true}}}},
        Json{{"insert", "\n"}},
        Json{{"insert", "上次被苦力怕炸掉的城墙先别修"}, {"attributes", {{"strike", true}}}},
        Json{{"insert", "，攻略看 "}},
        Json{{"insert", "这里"},
             {"attributes", {{"link", "https://example.org/guide"}, {"underline", true}}}},
        Json{{"insert", "\n"}},
        Json{{"insert", "记得把床放在基地里面，不然复活点会丢"}},
        Json{{"insert", "\n"}, {"attributes", {{"blockquote", true}}}},
    });
    if (path) {
        ops.push_back(Json{{"insert", Json{{"image", *path}}}});
        ops.push_back(Json{{"insert", "\n"}});
    }
    return ops;
}

// A second full pass, then the memory figures of the run.
void BM_Memory(benchmark::State& state) {
    Fixture& f = *g_fixture;
    std::vector<Step> steps;
    for (auto _ : state)
        steps = f.wheelPass();
    f.memory.secondPass = residentMiB();
    const Memory& m = f.memory;
    state.counters["empty_MiB"] = m.empty;
    state.counters["1000_MiB"] = m.thousand;
    state.counters["10000_MiB"] = m.tenThousand;
    state.counters["firstPass_MiB"] = m.firstPass;
    state.counters["secondPass_MiB"] = m.secondPass;
    state.counters["added_MiB"] = m.secondPass - m.empty;
    state.counters["secondPassGrowth_pct"] =
        m.firstPass > 0 ? 100.0 * (m.secondPass - m.firstPass) / m.firstPass : 0;
    state.counters["imageCache_MiB"] = double(ImageLoader::instance().cachedImageBytes()) / (1024.0 * 1024.0);
    state.counters["layouts"] = static_cast<ChatMessageDelegate*>(f.view().delegate())->layoutCacheSize();
    reportSteps(state, steps);
}

// The newest messages of --show: one of each kind the history draws, newest first.
QList<ChatMessage> showcase() {
    const QDateTime now = QDateTime::currentDateTime();
    auto make = [&](int n, const char* user, const char* name, QString type, QString content,
                    bool loading = false, QString error = {}) {
        const QDateTime time = now.addSecs(-600 + 60 * n);
        return ChatMessage{QStringLiteral("show-%1").arg(n),
                           QString::fromLatin1(user),
                           QString::fromUtf8(name),
                           g_pictures->avatar(QString::fromLatin1(user)),
                           content,
                           time,
                           type,
                           QString::fromLatin1(user),
                           QString::fromUtf8(name),
                           {ChatMessageContent{type, content, time, true}},
                           loading,
                           error};
    };
    const QString text = QStringLiteral("text");
    auto rich = [](const Json& ops) { return dumpJsonText(ops); };
    QList<ChatMessage> out;
    out << make(1, "10002", "星辰大海", text,
                rich(Json::array({Json{{"insert", "昨晚的城堡 "}},
                                  Json{{"insert", "终于封顶了"}, {"attributes", {{"bold", true}}}},
                                  Json{{"insert", "，截图给大家看看 🏰\n"}},
                                  Json{{"insert", {{"image", g_pictures->address(1).toStdString()}}}},
                                  Json{{"insert", "\n"}}})));
    out << make(
        2, "10002", "星辰大海", text,
        rich(Json::array({Json{{"insert", {{"image", "file:///etc/hostname"}}}}, Json{{"insert", "\n"}}})));
    out << make(
        3, "10003", "晚风", text,
        rich(Json::array(
            {Json{{"insert", "引用一下群公告"}},
             Json{{"insert", "\n"}, {"attributes", {{"blockquote", true}}}}, Json{{"insert", "进服先输入 "}},
             Json{{"insert", "/spawn"}, {"attributes", {{"code", true}}}}, Json{{"insert", "，规则见 "}},
             Json{{"insert", "服务器百科"}, {"attributes", {{"link", "https://wiki.orvo.test/rules"}}}},
             Json{{"insert", "\n"}}})));
    out << make(4, "10003", "晚风", text,
                QStringLiteral("<p>系统公告：<b>周六 22:00</b> 维护一小时，<a "
                               "href=\"https://www.orvo.test/notice\">详情</a></p>"));
    out << make(5, "10003", "晚风", text, QStringLiteral("纯文本消息：有人 <3 这个地图吗"));
    out << make(6, "10004", "像素猎人", QStringLiteral("channel_invite"), inviteText(1, true));
    out << make(7, "10004", "像素猎人", QStringLiteral("channel_invite"),
                dumpJsonText(Json{{"channelName", "周末开黑"},
                                  {"channelUserNum", 36},
                                  {"inviteCode", "OVOLD1"},
                                  {"expireTime", "2024-01-01 08:00:00"}}));
    out << make(8, "10004", "像素猎人", QStringLiteral("game_invite"), inviteText(1, false));
    out << make(9, "10001", "欧沃小队长", text, rich(Json::array({Json{{"insert", "这条没发出去\n"}}})),
                false, QStringLiteral("发送失败：网络连接已断开"));
    out << make(10, "10001", "欧沃小队长", text, rich(Json::array({Json{{"insert", "正在发送的消息 📨\n"}}})),
                true);
    std::reverse(out.begin(), out.end());
    return out;
}

// Where --show leaves the history.
int show(int argc, char** argv, bool light) {
    bool top = false, skeleton = false, expanded = false, emoji = false, noPermission = false;
    QString icon;
    for (int i = 1; i < argc; ++i) {
        top = top || !std::strcmp(argv[i], "--top");
        skeleton = skeleton || !std::strcmp(argv[i], "--skeleton");
        expanded = expanded || !std::strcmp(argv[i], "--expanded");
        emoji = emoji || !std::strcmp(argv[i], "--emoji");
        noPermission = noPermission || !std::strcmp(argv[i], "--no-permission");
        if (!std::strncmp(argv[i], "--icon=", 7))
            icon = QString::fromUtf8(argv[i] + 7);
    }
    Fixture f(light);
    if (skeleton) {
        // In its host's place, on the chat view's background.
        f.chat->hide();
        QWidget host;
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, ThemeHelper::backgroundColor());
        host.setPalette(palette);
        host.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&host);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new ChatSkeleton(&host));
        host.resize(kWindow);
        host.show();
        return QApplication::exec();
    }
    f.settle(showcase() + f.loaded());
    if (top) {
        f.chat->setChatBegin(ChatBegin{icon.isEmpty() ? std::nullopt : std::optional<QString>(icon),
                                       QStringLiteral("大厅"),
                                       QStringLiteral("欢迎来到 #大厅 频道，这里是它的开始。")});
        f.chat->setHasMore(false);
        f.view().verticalScrollBar()->setValue(0);
    }
    // The popups (emoji menu, colour panels, hints) float in the window's overlay.
    auto* host = new OverlayHost(f.chat.get());
    host->registerIn(*f.context);
    host->show();
    ChatEdit* editor = f.chat->editor();
    if (noPermission)
        f.chat->setCanSend(false);
    if (expanded) {
        DeltaDocument::fromJson(formattedDraft())
            .writeTo(*editor->textEdit()->document(), editor->textEdit()->deltaStyle());
        editor->toggleExpand();
    }
    if (emoji)
        QTimer::singleShot(300, editor, [editor] { editor->emojiMenu()->controller()->showOverlay(); });
    return QApplication::exec();
}

} // namespace

BENCHMARK(BM_PrependPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplacedMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HugePushedMessage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PushBurst)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PushCost)->Arg(1000)->Arg(kMessages)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollBarJump)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_WheelScroll)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ResizedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    bool showWindow = false, light = false;
    for (int i = 1; i < argc; ++i) {
        showWindow = showWindow || !std::strcmp(argv[i], "--show");
        light = light || !std::strcmp(argv[i], "--light");
    }
    if (!showWindow && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (showWindow)
        return show(argc, argv, light);
    Fixture f(light);
    g_fixture = &f;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
