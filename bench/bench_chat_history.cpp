// The chat history as users wait for it: a 1280 × 720 chat view holding 10,000 messages by five
// authors over twelve days (one to twenty lines each, Chinese text and emoji), drawn with the
// plain row painter. Measured: an older page of 50 arriving (the update and the next full frame),
// a new message and a replaced one arriving (the update alone; a new message also with the host's
// copy of its list), and the first full frame after the window is resized.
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
#include "theme/theme_helper.h"
#include "theme/theme_provider.h"
#include "widgets/chat/chat_edit.h"
#include "widgets/chat/chat_history_model.h"
#include "widgets/chat/chat_history_view.h"
#include "widgets/chat/chat_image_files.h"
#include "widgets/chat/chat_skeleton.h"
#include "widgets/chat/chat_text_edit.h"
#include "widgets/chat/chat_widget.h"
#include "widgets/overlay/overlay_host.h"
#include "widgets/popup/popup_overlay.h"
#include "widgets/popup/popup_overlay_controller.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>

using namespace orvo;

namespace {

constexpr int kMessages = 10000;
constexpr int kPage = 50;
const QSize kWindow(1280, 720);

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

// Deterministic numbers from an index.
quint32 mixed(quint32 x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

ChatMessage message(int i, QDateTime time) {
    const auto& author = kAuthors[(mixed(i / 3) % 5)];
    // Mostly short messages, now and then a long one.
    const quint32 roll = mixed(i * 7 + 1) % 100;
    const int lines = roll < 60   ? 1
                      : roll < 85 ? 1 + static_cast<int>(mixed(i) % 4)
                                  : 1 + static_cast<int>(mixed(i) % 20);
    QString text;
    for (int l = 0; l < lines; ++l)
        text += QString::fromUtf8(kLines[mixed(i * 31 + l) % std::size(kLines)]) + QLatin1Char('\n');
    const QString content = dumpJsonText(Json::array({Json{{"insert", text}}}));
    const QString userId = QString::fromLatin1(author[0]);
    const QString nickname = QString::fromUtf8(author[1]);
    return ChatMessage{QString::number(100000 + i),
                       userId,
                       nickname,
                       QStringLiteral("http://127.0.0.1/dev/media/avatar/%1.png").arg(userId),
                       content,
                       time,
                       QStringLiteral("text"),
                       userId,
                       nickname,
                       {ChatMessageContent{QStringLiteral("text"), content, time, true}},
                       false,
                       QString()};
}

// Newest first, as hosts keep it: `count` messages ending now, spread over twelve days.
QList<ChatMessage> history(int count) {
    QList<ChatMessage> oldestFirst;
    const QDateTime end = QDateTime::currentDateTime();
    const qint64 span = 12LL * 24 * 3600;
    for (int i = 0; i < count; ++i)
        oldestFirst.append(message(i, end.addSecs(-span + span * i / count)));
    oldestFirst.last() =
        oldestFirst.last().copyWith({.errorMsg = QStringLiteral("发送失败：网络连接已断开")});
    return QList<ChatMessage>(oldestFirst.rbegin(), oldestFirst.rend());
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<AppContext> context;
    ThemeProvider* theme = nullptr;
    QList<ChatMessage> all = history(kMessages + kPage); // the oldest page comes last
    std::unique_ptr<ChatWidget> chat;

    explicit Fixture(bool light) {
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
        chat->setMessages(loaded());
        chat->show();
        QCoreApplication::processEvents();
        chat->scrollToBottom();
        QCoreApplication::processEvents();
    }
    QList<ChatMessage> loaded() const { return all.mid(0, kMessages); }
    void frame() { chat->historyView()->viewport()->repaint(); }
};

Fixture* g_fixture = nullptr;

void counters(benchmark::State& state) {
    const ChatHistoryView& view = *g_fixture->chat->historyView();
    state.counters["rows"] = g_fixture->chat->historyModel()->rowCount();
    state.counters["laidOut"] = view.laidOutRowCount();
}

// An older page of 50 arrives while the user reads in the middle: the update and the next frame.
void BM_PrependPage(benchmark::State& state) {
    Fixture& f = *g_fixture;
    const QList<ChatMessage> base = f.loaded();
    QScrollBar* bar = f.chat->historyView()->verticalScrollBar();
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

// A message arrives at the bottom: the view's part of it, with the host's new list ready.
void BM_NewMessage(benchmark::State& state) {
    Fixture& f = *g_fixture;
    const QList<ChatMessage> list = f.loaded();
    f.chat->setMessages(list);
    f.chat->scrollToBottom();
    QList<ChatMessage> next;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        next = list;
        next.prepend(message(kMessages + 100 + n++, QDateTime::currentDateTime()));
        state.ResumeTiming();
        f.chat->setMessages(next);
        state.PauseTiming();
        f.chat->setMessages(list);
        next = {}; // its copies of the records go here, untimed
        state.ResumeTiming();
    }
    counters(state);
}

// The same as the host does it: a list the view shares is copied on the host's first change
// (every record once), and the old one is released when the view takes the new one.
void BM_NewMessageWithTheHostsList(benchmark::State& state) {
    Fixture& f = *g_fixture;
    QList<ChatMessage> host = f.loaded();
    f.chat->setMessages(host);
    f.chat->scrollToBottom();
    int n = 0;
    for (auto _ : state) {
        host.prepend(message(kMessages + 100 + n++, QDateTime::currentDateTime()));
        f.chat->setMessages(host);
    }
    counters(state);
    f.chat->setMessages(f.loaded());
}

// The host replaces a message by its sent copy, found by id.
void BM_ReplacedMessage(benchmark::State& state) {
    Fixture& f = *g_fixture;
    const QList<ChatMessage> list = f.loaded();
    f.chat->scrollToBottom();
    QList<ChatMessage> sending = list;
    sending[2] = sending[2].copyWith({.loading = true});
    f.chat->setMessages(sending);
    QList<ChatMessage> sent = sending;
    sent[2] = sending[2].copyWith({.loading = false});
    bool toSent = true;
    for (auto _ : state) {
        f.chat->setMessages(toSent ? sent : sending);
        toSent = !toSent;
    }
    counters(state);
    f.chat->setMessages(list);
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
    if (top) {
        f.chat->setChatBegin(ChatBegin{icon.isEmpty() ? std::nullopt : std::optional<QString>(icon),
                                       QStringLiteral("大厅"),
                                       QStringLiteral("欢迎来到 #大厅 频道，这里是它的开始。")});
        f.chat->setHasMore(false);
        f.chat->historyView()->verticalScrollBar()->setValue(0);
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
BENCHMARK(BM_NewMessageWithTheHostsList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplacedMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizedFrame)->Unit(benchmark::kMillisecond);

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
