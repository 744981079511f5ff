// The upload queue streaming one 1 GiB file (sparse, so it costs no disk) to a loopback sink that
// reads, discards and answers 200, beside a bare network-manager post of the same file in the
// same run: the queue's time against the bare post's, and how far resident memory rose above
// where it stood before (sampled every 20 ms while the body goes out).
//
//   bench_file_upload [benchmark flags]
//
// Goals: the queue's memory rises by less than 64 MiB; its throughput is at least 80 % of the
// bare post's (`vsBare` at most 1.25).
#include "app/app_context.h"
#include "benchmark_main.h"
#include "frame_figures.h"
#include "services/api_service.h"
#include "services/cloud_server/file_upload_service.h"
#include "services/cloud_server/uploading_files_notifier.h"
#include "support/fake_backend.h"
#include "support/run_task.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

constexpr qint64 kFileBytes = qint64(1) << 30;

// Reads each request's head, discards its body of Content-Length bytes and answers 200.
class DiscardingSink : public QObject {
public:
    DiscardingSink() {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }
    QString url() const {
        return QStringLiteral("http://127.0.0.1:%1/sink?token=x").arg(m_server.serverPort());
    }

private:
    void serve(QTcpSocket* socket) {
        auto head = std::make_shared<QByteArray>();
        auto left = std::make_shared<qint64>(-1);
        connect(socket, &QTcpSocket::readyRead, socket, [socket, head, left] {
            while (socket->bytesAvailable() > 0) {
                if (*left < 0) {
                    head->append(socket->read(socket->bytesAvailable()));
                    const qsizetype end = head->indexOf("\r\n\r\n");
                    if (end < 0)
                        continue;
                    qint64 length = 0;
                    for (const QByteArray& line : head->left(end).split('\n'))
                        if (line.toLower().startsWith("content-length:"))
                            length = line.mid(15).trimmed().toLongLong();
                    *left = length - (head->size() - end - 4);
                    head->clear();
                } else {
                    *left -= socket->skip(std::min<qint64>(socket->bytesAvailable(), *left));
                }
                if (*left == 0) {
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                    return;
                }
            }
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    QTcpServer m_server;
};

struct Fixture {
    Fixture() {
        file.setFileName(dir.filePath("big.bin"));
        file.open(QIODevice::WriteOnly);
        file.resize(kFileBytes);
        file.close();
        test::provideApiServices(ctx.context(), backend);
        backend.setAnswer("/servers/files/getUploadFile/s1",
                          test::FakeAnswer::ok(Json(sink.url().toStdString())));
    }

    test::TestContext ctx;
    test::FakeBackend backend;
    DiscardingSink sink;
    QTemporaryDir dir;
    QFile file;
};

Fixture* g_fixture = nullptr;

// Runs the event loop until `done`, sampling resident memory; gives the largest rise in bytes.
qint64 runSampling(const std::function<bool()>& done) {
    const qint64 before = bench::residentBytes();
    qint64 peak = before;
    QTimer sampler;
    QObject::connect(&sampler, &QTimer::timeout, [&] { peak = std::max(peak, bench::residentBytes()); });
    sampler.start(20);
    test::waitUntil(done, std::chrono::minutes(5));
    return std::max<qint64>(0, peak - before);
}

void BM_UploadStreaming(benchmark::State& state) {
    Fixture& f = *g_fixture;
    QNetworkAccessManager bare;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QFile body(f.file.fileName());
        body.open(QIODevice::ReadOnly);
        QNetworkRequest request{QUrl(f.sink.url())};
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        QNetworkReply* reply = bare.post(request, &body);
        bool bareDone = false;
        QObject::connect(reply, &QNetworkReply::finished, [&] { bareDone = true; });
        const qint64 bareRise = runSampling([&] { return bareDone; });
        const double bareMs = double(clock.elapsed());
        reply->deleteLater();

        auto& rows = UploadingFilesNotifier::of(f.ctx.context());
        FileUploadService queue(f.ctx.context(), f.ctx->get<ApiService>(), rows);
        int completed = 0;
        clock.restart();
        queue.addToQueue("s1", "/", {PickedFile{f.file.fileName(), "big.bin", kFileBytes}},
                         [&] { ++completed; });
        const qint64 queueRise = runSampling([&] { return !queue.isProcessing(); });
        const double queueMs = double(clock.elapsed());
        if (completed != 1)
            state.SkipWithError("the upload did not complete");
        state.counters["bareMs"] = bareMs;
        state.counters["queueMs"] = queueMs;
        state.counters["vsBare"] = queueMs / bareMs;
        state.counters["bareRiseMiB"] = double(bareRise) / (1024 * 1024);
        state.counters["queueRiseMiB"] = double(queueRise) / (1024 * 1024);
        state.counters["queueMiBps"] = double(kFileBytes) / (1024 * 1024) / (queueMs / 1000);
    }
}

BENCHMARK(BM_UploadStreaming)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithFixture<QCoreApplication, Fixture>(argc, argv, g_fixture);
}
