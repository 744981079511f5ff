// Typing into a long draft, as users wait for it: a 1280 × 720 chat view whose editor holds a
// stored draft of 5,000 characters in 100 lines with 20 pasted pictures (so it opens expanded),
// over the real preference store in a private folder. Measured: one typed character at the end,
// from the key event to the repainted editor (the draft saved in memory on the way), beside the
// same key typed into a bare rich-text edit holding the same document in the same run, goal
// under 4 ms a key and at most three times the bare edit; and the draft's write to its file
// (the store writes it kSyncDelayMs after a burst of keys, off the typing path).
//
//   bench_chat_edit        the benchmark, offscreen
#include "app/app_context.h"
#include "benchmark_main.h"
#include "foundation/delta/delta_document.h"
#include "foundation/preferences.h"
#include "theme/theme_provider.h"
#include "utils/chat_image_folder.h"
#include "utils/chat_utils.h"
#include "utils/image_loader.h"
#include "widgets/chat/chat_edit.h"
#include "widgets/chat/chat_text_edit.h"
#include "widgets/chat/chat_widget.h"
#include "widgets/rich_text/rich_text_edit.h"
#include "widgets/rich_text/rich_text_theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <numeric>
#include <vector>

using namespace orvo;

namespace {

constexpr int kLines = 100;
constexpr int kLineLength = 50;
constexpr int kPictures = 20;
const QSize kWindow(1280, 720);
const QString kKey = QStringLiteral("bench");

// 100 lines of 50 characters (CJK, Latin and emoji, some formatted), a picture every fifth line.
Json longDraft(const QString& folder) {
    const QString words =
        QStringLiteral("今晚八点老地方集合别迟到我先去把红石机关修好 the creeper blew half of it 🎮");
    Json ops = Json::array();
    for (int line = 0; line < kLines; ++line) {
        QString text;
        for (int i = 0; text.size() < kLineLength; ++i)
            text += words[(line * 7 + i) % words.size()];
        text.truncate(kLineLength);
        if (text.back().isHighSurrogate())
            text.back() = u'。';
        if (line % 3 == 0) {
            ops.push_back(Json{{"insert", text.left(10)}, {"attributes", {{"bold", true}}}});
            ops.push_back(Json{{"insert", text.mid(10)}});
        } else {
            ops.push_back(Json{{"insert", text}});
        }
        if (line % (kLines / kPictures) == 0) {
            const QString path = QDir(folder).filePath(QStringLiteral("image-file-%1.png").arg(line));
            QImage picture(320, 200, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(line * 3 % 360, 120, 220));
            picture.save(path, "PNG");
            ops.push_back(Json{{"insert", Json{{"image", path}}}});
        }
        ops.push_back(Json{{"insert", "\n"}});
    }
    return ops;
}

// Runs the event loop for a while (the first frame's steps, pictures loading).
void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<ChatWidget> chat;
    std::unique_ptr<RichTextEdit> bare;
    int typed = 0;

    Fixture() {
        AppConfig config = AppConfig::defaults();
        config.dataDir = dir.path();
        context = std::make_unique<AppContext>(config);
        context->provide<Preferences>(std::make_unique<IniPreferences>(dir.path()));
        context->provide<ThemeProvider>(std::make_unique<ThemeProvider>(context->preferences()));
        const QString folder = chatImageFolder(context->config());
        QDir().mkpath(folder);
        const DeltaDocument draft = DeltaDocument::fromJson(longDraft(folder));
        context->preferences().setValue(QStringLiteral("draft_message_") + kKey, draft.toJsonText());

        chat = std::make_unique<ChatWidget>();
        chat->resize(kWindow);
        chat->setDraftKey(kKey);
        chat->show();
        // The draft's first frame (the editor expands) and its pictures.
        spin(500);

        bare = std::make_unique<RichTextEdit>();
        bare->setDeltaStyle(RichTextTheme::deltaStyle());
        bare->resize(chat->editor()->textEdit()->size());
        draft.writeTo(*bare->document(), bare->deltaStyle());
        bare->show();
        spin(100);
        for (QTextEdit* edit :
             {static_cast<QTextEdit*>(chat->editor()->textEdit()), static_cast<QTextEdit*>(bare.get())}) {
            QTextCursor end(edit->document());
            end.movePosition(QTextCursor::End);
            edit->setTextCursor(end);
        }
    }
    ChatTextEdit& editor() const { return *chat->editor()->textEdit(); }
};

Fixture* g_fixture = nullptr;

// One key into `target`, from the key event to its repainted text.
qint64 timeKey(QTextEdit* target) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendEvent(target, &release);
    target->viewport()->repaint();
    return timer.nsecsElapsed();
}

double percentile(std::vector<qint64> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return double(v[std::min(v.size() - 1, size_t(p * double(v.size())))]) / 1e6;
}

// One key into the chat editor (timed: the key event, the edit, the draft save) beside the same
// key into the bare edit.
void BM_TypeIntoLongDraft(benchmark::State& state) {
    Fixture& f = *g_fixture;
    std::vector<qint64> chat, bare;
    for (auto _ : state) {
        const qint64 one = timeKey(&f.editor());
        state.SetIterationTime(double(one) / 1e9);
        chat.push_back(one);
        bare.push_back(timeKey(f.bare.get()));
        // The draft stays about its length: every 100 keys the typed letters go again.
        if (++f.typed % 100 == 0)
            for (QTextEdit* edit :
                 {static_cast<QTextEdit*>(&f.editor()), static_cast<QTextEdit*>(f.bare.get())}) {
                QTextCursor cursor = edit->textCursor();
                cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 100);
                cursor.removeSelectedText();
                edit->setTextCursor(cursor);
            }
    }
    const double chatMean =
        double(std::accumulate(chat.begin(), chat.end(), qint64(0))) / double(chat.size()) / 1e6;
    const double bareMean =
        double(std::accumulate(bare.begin(), bare.end(), qint64(0))) / double(bare.size()) / 1e6;
    state.counters["chat_ms"] = chatMean;
    state.counters["chat_p99_ms"] = percentile(chat, 0.99);
    state.counters["bare_ms"] = bareMean;
    state.counters["bare_p99_ms"] = percentile(bare, 0.99);
    state.counters["ratio"] = bareMean > 0 ? chatMean / bareMean : 0;
    state.counters["characters"] = f.editor().document()->characterCount();
    state.counters["expanded"] = f.chat->editor()->isExpanded();
    state.counters["stored_kb"] =
        double(f.context->preferences().value(QStringLiteral("draft_message_") + kKey).toString().size()) /
        1024;
}

// The parts of a save: reading the document back as an op list and its JSON text, and the
// preference store's write.
void BM_DraftText(benchmark::State& state) {
    Fixture& f = *g_fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(DeltaDocument::fromTextDocument(*f.editor().document()).toJsonText());
}

void BM_DraftStore(benchmark::State& state) {
    Fixture& f = *g_fixture;
    const QString text = DeltaDocument::fromTextDocument(*f.editor().document()).toJsonText();
    int n = 0;
    for (auto _ : state)
        f.context->preferences().setValue(QStringLiteral("draft_message_probe"),
                                          text + QString::number(n++ % 2));
}

// The draft's write to the preference file, as the store does it after a burst of keys.
void BM_DraftWriteToFile(benchmark::State& state) {
    Fixture& f = *g_fixture;
    auto& store = static_cast<IniPreferences&>(f.context->preferences());
    const QString text = DeltaDocument::fromTextDocument(*f.editor().document()).toJsonText();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store.setValue(QStringLiteral("draft_message_") + kKey, text + QString::number(n++ % 2));
        state.ResumeTiming();
        store.sync();
    }
    state.counters["file_kb"] = double(QFileInfo(store.fileName()).size()) / 1024;
}

} // namespace

BENCHMARK(BM_DraftText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DraftStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DraftWriteToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeIntoLongDraft)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    return orvo::bench::runWithFixture<QApplication>(argc, argv, g_fixture);
}
