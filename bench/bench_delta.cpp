// Delta document ⇄ QTextDocument for a long document: about 200 KB of delta JSON in
// 5,000 formatted runs with quote lines, Chinese text, emoji and embeds. Goal: under 20 ms for
// each direction.
#include "foundation/delta/delta_document.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

Json makeOps(int runs) {
    Json ops = Json::array();
    const char* words[] = {"fox ", "你好", "😀👍🏽 ", "ok. "};
    for (int i = 0; i < runs; ++i) {
        Json op = Json::object();
        if (i % 97 == 0) {
            op["insert"] = Json{{"image", "https://cdn.example.com/images/" + std::to_string(i) + ".png"}};
            ops.push_back(op);
            continue;
        }
        std::string text = words[i % 4];
        if (i % 10 == 9) {
            ops.push_back(Json{{"insert", text}});
            ops.push_back(Json{{"insert", "\n"}, {"attributes", Json{{"blockquote", true}}}});
            continue;
        }
        if (i % 7 == 6)
            text += "\n";
        op["insert"] = text;
        switch (i % 6) {
        case 1:
            op["attributes"] = Json{{"bold", true}};
            break;
        case 2:
            op["attributes"] = Json{{"italic", true}, {"underline", true}};
            break;
        case 3:
            op["attributes"] = Json{{"code", true}};
            break;
        case 4:
            op["attributes"] = Json{{"link", "https://example.com/page"}, {"color", "#ffe60000"}};
            break;
        default:
            break;
        }
        ops.push_back(op);
    }
    ops.push_back(Json{{"insert", "\n"}});
    return ops;
}

const DeltaDocument& document() {
    static const DeltaDocument doc = DeltaDocument::fromJson(makeOps(5000));
    return doc;
}

void BM_DeltaToTextDocument(benchmark::State& state) {
    const DeltaDocument& doc = document();
    const DeltaStyle style;
    QTextDocument text;
    for (auto _ : state) {
        doc.writeTo(text, style);
        benchmark::DoNotOptimize(text.characterCount());
    }
    state.counters["KB"] = double(doc.toJsonText().toUtf8().size()) / 1024.0;
    state.counters["runs"] = double(doc.ops().size());
}

void BM_TextDocumentToDelta(benchmark::State& state) {
    const DeltaDocument& doc = document();
    QTextDocument text;
    doc.writeTo(text, {});
    for (auto _ : state) {
        const DeltaDocument back = DeltaDocument::fromTextDocument(text);
        benchmark::DoNotOptimize(back.ops().size());
    }
}

void BM_ReadAndCheckJsonText(benchmark::State& state) {
    const QString json = document().toJsonText();
    for (auto _ : state) {
        auto doc = DeltaDocument::tryFromText(json);
        benchmark::DoNotOptimize(doc.has_value());
    }
}

} // namespace

BENCHMARK(BM_DeltaToTextDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextDocumentToDelta)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndCheckJsonText)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
