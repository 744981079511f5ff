#include "support/manual_monotonic_clock.h"
#include "widgets/cloud_server/charts/cpu_usage_sampler.h"
#include "widgets/cloud_server/charts/memory_usage_sampler.h"
#include "widgets/cloud_server/charts/network_usage_sampler.h"
#include "widgets/cloud_server/charts/smooth_curve.h"

#include <gtest/gtest.h>

using namespace orvo;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kMiB = 1048576;

TEST(SampleWindowTest, StartsAsZerosAndShiftsLeftOnePlacePerSample) {
    SampleWindow w;
    ASSERT_EQ(w.values().size(), SampleWindow::kSize);
    for (double v : w.values())
        EXPECT_EQ(v, 0);
    w.push(5);
    w.push(7);
    EXPECT_EQ(w.values()[18], 5);
    EXPECT_EQ(w.values()[19], 7);
    EXPECT_EQ(w.values().size(), SampleWindow::kSize);
    const QList<QPointF> points = w.points(2);
    EXPECT_EQ(points[19], QPointF(19, 3.5));
    EXPECT_EQ(points[0], QPointF(0, 0));
}

TEST(CpuUsageSamplerTest, TimeGateDropsSamplesSoonerThan500MsAndTimesGoingBack) {
    test::ManualMonotonicClock clock;
    CpuUsageSampler cpu(clock);
    EXPECT_TRUE(cpu.offer(20, 100));
    clock.advance(300ms);
    EXPECT_FALSE(cpu.offer(90, 100)) << "whatever it holds";
    clock.advance(200ms);
    EXPECT_TRUE(cpu.offer(90, 100)) << "500 ms after the last accepted one";
    clock.set(1000ms);
    EXPECT_FALSE(cpu.offer(10, 100)) << "a time before the last accepted sample";
    EXPECT_DOUBLE_EQ(cpu.currentValue(), 90);
}

TEST(CpuUsageSamplerTest, ChangeGateAndSampleOfTheLimit) {
    struct Case {
        double first, second;
        bool accepted;
    } cases[] = {{50.00, 50.05, false}, {50.00, 50.25, true}, {50.00, 49.80, true}, {30, 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        test::ManualMonotonicClock clock;
        CpuUsageSampler cpu(clock);
        ASSERT_TRUE(cpu.offer(c.first, 100));
        clock.advance(600ms);
        EXPECT_EQ(cpu.offer(c.second, 100), c.accepted);
    }
    EXPECT_EQ(CpuUsageSampler::sampleOf(50, 0), 0);
    EXPECT_EQ(CpuUsageSampler::sampleOf(250, 200), 100);
    EXPECT_EQ(CpuUsageSampler::sampleOf(50, 200), 25);
}

TEST(CpuUsageSamplerTest, AnIdenticalReadingIsAcceptedOnceAndTheLineStandsStill) {
    test::ManualMonotonicClock clock;
    CpuUsageSampler cpu(clock);
    EXPECT_TRUE(cpu.offer(40, 100));
    const QList<double> after = cpu.window().values();
    for (int i = 0; i < 5; ++i) {
        clock.advance(1s);
        EXPECT_FALSE(cpu.offer(40, 100));
    }
    EXPECT_EQ(cpu.window().values(), after);
    EXPECT_EQ(after[19], 40);
    EXPECT_EQ(after[18], 0);
}

TEST(MemoryUsageSamplerTest, PassesWhenEitherTheShareOrTheBytesMovedEnough) {
    struct Case {
        const char* name;
        qint64 limitMb;
        qint64 first, second;
        bool accepted;
    } cases[] = {
        // 0.1 % of 2000 MB is 2 MB: both moved enough.
        {"0.1 % with 2 MiB", 2000, 1000 * kMiB, 1002 * kMiB, true},
        // Under 0.1 % of 20 GB, but 2 MiB.
        {"under 0.1 % with 2 MiB", 20480, 1000 * kMiB, 1002 * kMiB, true},
        // 0.05 % of 1000 MB is 512 KiB: neither moved enough.
        {"0.05 % with 512 KiB", 1000, 500 * kMiB, 500 * kMiB + 512 * 1024, false},
        {"the same reading", 2048, 512 * kMiB, 512 * kMiB, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ManualMonotonicClock clock;
        MemoryUsageSampler memory(clock);
        ASSERT_TRUE(memory.offer(c.first, c.limitMb));
        clock.advance(600ms);
        EXPECT_EQ(memory.offer(c.second, c.limitMb), c.accepted);
    }
}

TEST(MemoryUsageSamplerTest, UsageTextAndLimits) {
    test::ManualMonotonicClock clock;
    MemoryUsageSampler memory(clock);
    EXPECT_EQ(memory.usageText(), QStringLiteral("0 MB / 0 MB"));
    EXPECT_TRUE(memory.offer(512 * kMiB, 2048));
    EXPECT_EQ(memory.usageText(), QStringLiteral("512 MB / 2048 MB"));
    EXPECT_DOUBLE_EQ(memory.currentValue(), 25);
    EXPECT_EQ(MemoryUsageSampler::sampleOf(512 * kMiB, 0), 0);
    EXPECT_EQ(MemoryUsageSampler::sampleOf(4096 * kMiB, 2048), 100);
}

TEST(NetworkUsageSamplerTest, ChangeGateOnEitherFigure) {
    struct Case {
        const char* name;
        qint64 upload, download;
        bool accepted;
    } cases[] = {
        {"2000 more uploaded, same download", 12000, 5000, true},
        {"1000 more on both", 11000, 6000, false},
        {"1000 less on both", 9000, 4000, false},
        {"1024 more downloaded", 10000, 6024, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ManualMonotonicClock clock;
        NetworkUsageSampler network(clock);
        ASSERT_TRUE(network.offer(10000, 5000));
        clock.advance(600ms);
        EXPECT_EQ(network.offer(c.upload, c.download), c.accepted);
    }
}

TEST(NetworkUsageSamplerTest, UnitBoundaries) {
    struct Case {
        qint64 larger;
        const char* unit;
        double divisor;
    } cases[] = {{0, "B/s", 1},
                 {1023, "B/s", 1},
                 {1024, "KB/s", 1024},
                 {1048575, "KB/s", 1024},
                 {1048576, "MB/s", 1048576},
                 {1073741823, "MB/s", 1048576},
                 {1073741824, "GB/s", 1073741824}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.larger);
        const NetworkUnit unit = NetworkUsageSampler::determineUnitAndDivisor(c.larger);
        EXPECT_EQ(unit.text, QString::fromLatin1(c.unit));
        EXPECT_EQ(unit.divisor, c.divisor);
    }
}

TEST(NetworkUsageSamplerTest, HeldPointsReadInTheNewestUnitAndTheMaximumFollows) {
    test::ManualMonotonicClock clock;
    NetworkUsageSampler network(clock);
    EXPECT_EQ(network.uploadText(), QStringLiteral("0 B/s"));
    EXPECT_EQ(network.maxValue(), 10) << "all points zero";
    ASSERT_TRUE(network.offer(900 * 1024, 5 * 1024));
    EXPECT_EQ(network.unit().text, QStringLiteral("KB/s"));
    EXPECT_DOUBLE_EQ(network.uploadPoints()[19].y(), 900);
    EXPECT_DOUBLE_EQ(network.maxValue(), 1080);
    clock.advance(1s);
    ASSERT_TRUE(network.offer(3 * kMiB / 2, 10 * 1024));
    EXPECT_EQ(network.unit().text, QStringLiteral("MB/s"));
    EXPECT_NEAR(network.uploadPoints()[18].y(), 0.88, 0.005) << "900 KB/s on the MB/s scale";
    EXPECT_EQ(network.uploadText(), QStringLiteral("1.50 MB/s"));
    EXPECT_EQ(network.downloadText(), QStringLiteral("0.01 MB/s"));
    EXPECT_EQ(network.maxValue(), 10) << "a largest point of 1.5 still gives 10";
}

TEST(NetworkUsageSamplerTest, MaximumIsTheLargestPointTimes1Point2AtLeast10) {
    struct Case {
        qint64 top;
        double max;
    } cases[] = {{50, 60}, {5, 10}, {900, 1080}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        test::ManualMonotonicClock clock;
        NetworkUsageSampler network(clock);
        ASSERT_TRUE(network.offer(0, c.top * 1024));
        // In KB/s, so the top point reads c.top.
        EXPECT_DOUBLE_EQ(network.maxValue(), c.max);
    }
}

TEST(SmoothCurveTest, PassesThroughEverySampleAndStaysInsideTheRange) {
    QList<QPointF> samples;
    for (int i = 0; i < 20; ++i)
        samples << QPointF(i, i % 2 ? 100 : 0);
    const QList<QPointF> curve = smoothCurve(samples, 0.35, 8, 0, 100);
    ASSERT_EQ(curve.size(), 19 * 8 + 1);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(curve[i * 8], samples[i]);
    for (const QPointF& p : curve) {
        EXPECT_GE(p.y(), 0);
        EXPECT_LE(p.y(), 100);
    }
    for (qsizetype i = 1; i < curve.size(); ++i)
        EXPECT_GT(curve[i].x(), curve[i - 1].x());
}

} // namespace
