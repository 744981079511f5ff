// An integration zip of 256 MiB, generated in the build folder, uploaded in pieces to the
// development backend's own chunk and merge endpoints, which runs as a child process so that only
// the client's memory counts. Measured in the same run:
//   - bare: as many single 5 MiB multipart POSTs to the chunk endpoint as the file has pieces,
//     each from a buffer made once, and their merge (the transport's and the backend's own cost);
//   - loop: FileApi's piece loop over the file, merge included.
// Reported: `peak_over_baseline_mib`, the peak resident memory during the loop above the resident
// memory just before it (goal ≤ 20, four pieces: the file is read piece by piece, never whole),
// and `loop_extra_ms_per_piece`, the loop's time beyond the bare POSTs per piece (goal ≤ 15: the
// 10 ms pause between pieces plus the loop's own work). Medians over the iterations.
//
//   bench_integration_upload    `peak_over_baseline_mib` ≤ 20, `loop_extra_ms_per_piece` ≤ 15
#include "api/file/file_api.h"
#include "api/user/user_api.h"
#include "app/app_context.h"
#include "benchmark_main.h"
#include "dev_backend_process.h"
#include "foundation/diag.h"
#include "foundation/url_encoding.h"
#include "frame_figures.h"
#include "services/api_service.h"
#include "services/platform/desktop/api_service_io.h"
#include "services/user/user_service.h"
#include "support/fake_secret_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpMultiPart>
#include <QUrl>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <optional>
#include <vector>

using namespace orvo;

namespace {

constexpr qint64 kFileBytes = qint64(256) << 20;
constexpr int kPieces = int((kFileBytes + FileApi::kChunkBytes - 1) / FileApi::kChunkBytes);

template <class T> T runToEnd(QCoro::Task<T> task) {
    std::optional<T> result;
    std::exception_ptr failure;
    auto wrapper = [&]() -> QCoro::Task<> {
        try {
            result = co_await std::move(task);
        } catch (...) {
            failure = std::current_exception();
        }
    };
    QCoro::Task<> running = wrapper();
    while (!result && !failure)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    if (failure)
        std::rethrow_exception(failure);
    return *result;
}

// The peak resident memory since the last reset, after resetting it to the present.
qint64 peakResidentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

void resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct Fixture {
    bench::DevBackendProcess backend;
    std::unique_ptr<AppContext> context;
    QString path;
    QString error;
    DiagSink quiet = setDiagSink([](const QString&) {});

    Fixture() {
        if (!backend.start()) {
            error = backend.error();
            return;
        }
        path = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_integration_upload.zip");
        QFile file(path);
        if (file.size() != kFileBytes && file.open(QIODevice::WriteOnly)) {
            QByteArray block(1 << 20, '\0');
            for (int i = 0; i < block.size(); ++i)
                block[i] = char((i * 131) ^ (i >> 7));
            for (qint64 written = 0; written < kFileBytes; written += block.size())
                file.write(block);
        }
        AppConfig config = AppConfig::defaults();
        config.apiUrl = backend.apiUrl();
        context = std::make_unique<AppContext>(config);
        context->provide<HttpClient>(std::make_unique<HttpClient>());
        context->provide<SecretStore>(std::make_unique<test::FakeSecretStore>());
        context->provide<UserService>(std::make_unique<UserService>(*context));
        context->provide<ApiService>(std::make_unique<ApiService>(*context));
        context->provide<FileApi>(std::make_unique<FileApi>(*context));
        try {
            UserApi users(context->get<ApiService>());
            Json answer = runToEnd(users.pwdLogin(QStringLiteral("13800000000"), QStringLiteral("demo")));
            runToEnd([](AppContext* c, Json a) -> QCoro::Task<bool> {
                co_await c->get<UserService>().saveUserInfo(std::move(a));
                co_return true;
            }(context.get(), std::move(answer)));
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    ~Fixture() { setDiagSink(quiet); }

    // One piece as FileApi sends it, but from a buffer made once and without the loop around it.
    QCoro::Task<bool> barePost(QByteArray bytes, int number) {
        QUrl url(context->config().apiUrl + QStringLiteral("/file/upload/chunk"));
        url.setQuery(encodedQuery({{QStringLiteral("chunkNumber"), QString::number(number)},
                                   {QStringLiteral("totalChunks"), QString::number(kPieces)},
                                   {QStringLiteral("fileName"), QStringLiteral("bare.zip")}}));
        QNetworkRequest request(url);
        request.setRawHeader("Authorization",
                             "Bearer " + context->get<UserService>().getToken().value_or(QString()).toUtf8());
        auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArrayLiteral("form-data; name=\"file\"; filename=\"bare.zip\""));
        part.setBody(bytes);
        multipart->append(part);
        const HttpResponse response =
            co_await context->get<HttpClient>().sendMultipart(request, std::move(multipart));
        co_return response.status == 200;
    }
};

Fixture* g_fixture = nullptr;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_UploadInPieces(benchmark::State& state) {
    Fixture& f = *g_fixture;
    if (!f.error.isEmpty()) {
        state.SkipWithError(f.error.toStdString().c_str());
        return;
    }
    const QByteArray piece(FileApi::kChunkBytes, 'b');
    std::vector<double> peaks;
    std::vector<double> extras;
    std::vector<double> bares;
    std::vector<double> loops;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (int number = 1; number <= kPieces; ++number)
            runToEnd(f.barePost(piece, number));
        runToEnd(f.context->get<FileApi>().mergeChunks(QStringLiteral("bare.zip"), kPieces));
        const double bareMs = double(clock.nsecsElapsed()) / 1e6;

        const qint64 baseline = bench::residentBytes();
        resetPeakResident();
        clock.restart();
        const QString address =
            runToEnd(f.context->get<FileApi>().uploadFileInChunks(f.path, QStringLiteral("pack.zip")));
        const double loopMs = double(clock.nsecsElapsed()) / 1e6;
        const qint64 peak = peakResidentBytes();
        if (address.isEmpty()) {
            state.SkipWithError("no address");
            return;
        }
        peaks.push_back(double(peak - baseline) / (1 << 20));
        extras.push_back((loopMs - bareMs) / kPieces);
        bares.push_back(bareMs);
        loops.push_back(loopMs);
    }
    state.counters["pieces"] = kPieces;
    state.counters["bare_ms"] = median(bares);
    state.counters["loop_ms"] = median(loops);
    state.counters["loop_extra_ms_per_piece"] = median(extras);
    state.counters["peak_over_baseline_mib"] = median(peaks);
}

} // namespace

BENCHMARK(BM_UploadInPieces)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    return bench::runWithFixture<QCoreApplication>(argc, argv, g_fixture);
}
