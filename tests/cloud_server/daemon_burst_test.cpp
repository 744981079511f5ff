#include "daemon_test_fixture.h"

namespace orvo::test {
namespace {

// A burst larger than one event-loop turn's budget is handled over several turns, every frame in
// its order.
TEST_F(DaemonTest, ABurstOfConsoleLinesArrivesWholeAndInOrder) {
    auto server = connected();
    QStringList frames;
    for (int i = 0; i < 600; ++i)
        frames << event(QStringLiteral("console output"), Json::array({QStringLiteral("line-%1").arg(i)}));
    deliver(QStringLiteral("s1"), *server, frames);
    const QStringList lines = console(*server).split(u'\n');
    QStringList numbered;
    for (const QString& l : lines)
        if (l.startsWith(QLatin1String("line-")))
            numbered << l;
    ASSERT_EQ(numbered.size(), 600);
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ(numbered[i], QStringLiteral("line-%1").arg(i));
}

} // namespace
} // namespace orvo::test
