// Reading a large API answer: the envelope and 5,000 user records (about 1 MiB) through
// orvo::Json and the model reader, beside nlohmann's plain parse of the same bytes.
#include "models/pagination_result.h"
#include "models/user.h"
#include "services/api_service_envelope.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

QByteArray answerBytes() {
    std::string out = R"({"status":200,"message":"ok","body":{"list":[)";
    const char* names[] = {"欧沃玩家", "夜行的猫", "Lucky星", "不吃香菜", "AceHunter", "小鹿乱撞"};
    for (int i = 0; i < 5000; ++i) {
        if (i)
            out += ',';
        char record[640];
        std::snprintf(
            record, sizeof record,
            R"({"id":"%d","phone":"138%08d","nickname":"%s%d","nicknameCode":"%04d",)"
            R"("headPortrait":"https://cdn.orvo.gg/avatar/%d.png","background":"https://cdn.orvo.gg/bg/%d.jpg",)"
            R"("introduction":"周末常在线，开黑随时叫我。","state":"1","inviteCode":"INV%05d","token":"",)"
            R"("createTime":"2024-03-%02d 20:15:%02d","updateTime":"2025-11-02T09:30:%02d.120Z","isOnline":%s})",
            100000 + i, i, names[i % 6], i, i % 10000, i, i, i, 1 + i % 28, i % 60, i % 60,
            i % 3 ? "false" : "true");
        out += record;
    }
    out += R"(],"isNested":false,"totalPages":1,"totalCount":5000}})";
    return QByteArray::fromStdString(out);
}

const QByteArray& answer() {
    static const QByteArray bytes = answerBytes();
    return bytes;
}

std::map<std::string, double> g_rates;

void BM_OrvoEnvelopeAndUsers(benchmark::State& state) {
    const QByteArray& bytes = answer();
    const QDateTime readTime = QDateTime::currentDateTime();
    for (auto _ : state) {
        orvo::ApiEnvelope envelope = orvo::ApiEnvelope::parse(bytes);
        auto page = orvo::PaginationResult<orvo::User>::fromJson(
            envelope.body, [&](const orvo::Json& j) { return orvo::User::fromJson(j, readTime); });
        if (page.list.size() != 5000)
            state.SkipWithError("wrong record count");
        benchmark::DoNotOptimize(page);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_OrvoEnvelopeAndUsers)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_NlohmannRawParse(benchmark::State& state) {
    const QByteArray& bytes = answer();
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(bytes.constBegin(), bytes.constEnd());
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_NlohmannRawParse)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Prints the usual table, then both rates in MB/s (medians of five runs) and their ratio.
class RateReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto it = run.counters.find("bytes_per_second");
            if (it == run.counters.end())
                continue;
            // The median of the repetitions when there are any, else the single run.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                g_rates[run.run_name.function_name] = it->second.value / 1e6;
            else if (run.run_type == Run::RT_Iteration && !g_rates.count(run.run_name.function_name))
                g_rates[run.run_name.function_name] = it->second.value / 1e6;
        }
    }
};

} // namespace

namespace {

// Where the time goes: the ordered parse alone, and the model reading alone.
void BM_OrvoJsonParseOnly(benchmark::State& state) {
    const QByteArray& bytes = answer();
    for (auto _ : state) {
        orvo::Json j = orvo::Json::parse(bytes.constBegin(), bytes.constEnd());
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_OrvoJsonParseOnly)->Unit(benchmark::kMillisecond);

void BM_UserReadOnly(benchmark::State& state) {
    const orvo::ApiEnvelope envelope = orvo::ApiEnvelope::parse(answer());
    const QDateTime readTime = QDateTime::currentDateTime();
    for (auto _ : state) {
        auto page = orvo::PaginationResult<orvo::User>::fromJson(
            envelope.body, [&](const orvo::Json& j) { return orvo::User::fromJson(j, readTime); });
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_UserReadOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::printf("answer: %lld bytes, 5000 user records\n", static_cast<long long>(answer().size()));
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double orvo = g_rates["BM_OrvoEnvelopeAndUsers"];
    const double raw = g_rates["BM_NlohmannRawParse"];
    if (orvo > 0 && raw > 0)
        std::printf("envelope + model read: %.1f MB/s; raw parse: %.1f MB/s; ratio %.0f %% (goal >= 60 %%)\n",
                    orvo, raw, 100.0 * orvo / raw);
    benchmark::Shutdown();
    return 0;
}
