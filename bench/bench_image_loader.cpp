// ImageLoader hits as a long member list paints them: 500 avatars already in the cache, each
// looked up and drawn scaled into its row. Reported per hit.
#include "app/app_context.h"
#include "benchmark_main.h"
#include "utils/image_loader.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

using namespace orvo;

namespace {

constexpr int kAvatars = 500;
const QSize kSize(80, 80); // 40 px at a device pixel ratio of 2

struct Fixture {
    QTemporaryDir dir;
    AppContext context;
    ImageLoader loader;
    QList<ImageSource> sources;

    Fixture() {
        for (int i = 0; i < kAvatars; ++i) {
            QImage image(128, 128, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i % 360, 200, 220));
            const QString path = QDir(dir.path()).filePath(QStringLiteral("avatar-%1.png").arg(i));
            image.save(path, "PNG");
            sources << ImageSource::pickedFile(path);
        }
        // Fill the cache once, as the first paint of the list would.
        QEventLoop loop;
        int pending = kAvatars;
        auto loadOne = [&](ImageSource source) -> QCoro::Task<> {
            co_await loader.load(source, kSize, Qt::KeepAspectRatioByExpanding);
            if (--pending == 0)
                loop.quit();
        };
        std::vector<QCoro::Task<>> tasks;
        for (const ImageSource& s : sources)
            tasks.push_back(loadOne(s));
        QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
        if (pending > 0)
            loop.exec();
    }
};

// Built in main, so it goes before the application object does.
Fixture* g_fixture = nullptr;
Fixture& fixture() {
    return *g_fixture;
}

void BM_CachedAvatarLookupAndScaledDraw(benchmark::State& state) {
    Fixture& f = fixture();
    QImage canvas(400, 40 * kAvatars / 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    int i = 0;
    qint64 misses = 0;
    for (auto _ : state) {
        const QImage image = f.loader.cached(f.sources[i], kSize, Qt::KeepAspectRatioByExpanding);
        if (image.isNull())
            ++misses;
        else
            painter.drawImage(QRectF((i % 10) * 40, (i / 10) * 40, 36, 36), image);
        i = (i + 1) % kAvatars;
    }
    painter.end();
    state.counters["misses"] = double(misses);
}

// The same with the image requested at the size it is drawn at: no scaling while painting.
void BM_CachedAvatarLookupAndExactDraw(benchmark::State& state) {
    Fixture& f = fixture();
    QImage canvas(400, 40 * kAvatars / 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    int i = 0;
    for (auto _ : state) {
        const QImage image = f.loader.cached(f.sources[i], kSize, Qt::KeepAspectRatioByExpanding);
        painter.drawImage(QPointF((i % 5) * 80, (i / 5) * 80 % canvas.height()), image);
        i = (i + 1) % kAvatars;
    }
    painter.end();
}

void BM_CachedAvatarLookup(benchmark::State& state) {
    Fixture& f = fixture();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            f.loader.cached(f.sources[i], kSize, Qt::KeepAspectRatioByExpanding).width());
        i = (i + 1) % kAvatars;
    }
}

} // namespace

BENCHMARK(BM_CachedAvatarLookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CachedAvatarLookupAndScaledDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CachedAvatarLookupAndExactDraw)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return orvo::bench::runWithFixture<QGuiApplication>(argc, argv, g_fixture);
}
