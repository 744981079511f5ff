#include "foundation/notifier.h"
#include "foundation/update_coalescer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

using namespace orvo;

namespace {

class Source : public Notifier {
public:
    void fire() { notifyChanged(); }
};

} // namespace

TEST(UpdateCoalescer, AThousandNoticesInOneTurnGiveOneRebuildAtItsEnd) {
    Source source;
    QObject owner;
    int rebuilds = 0;
    auto* coalescer = new UpdateCoalescer(&owner, [&] { ++rebuilds; });
    QObject::connect(&source, &Notifier::changed, coalescer, &UpdateCoalescer::request);
    for (int i = 0; i < 1000; ++i)
        source.fire();
    EXPECT_EQ(rebuilds, 0); // only marked dirty inside the signal
    EXPECT_TRUE(coalescer->isPending());
    QCoreApplication::processEvents();
    EXPECT_EQ(rebuilds, 1);
    EXPECT_FALSE(coalescer->isPending());
    QCoreApplication::processEvents();
    EXPECT_EQ(rebuilds, 1); // nothing new, nothing run
}

TEST(UpdateCoalescer, ARebuildThatRequestsAgainRunsInTheNextTurnNotRecursively) {
    QObject owner;
    int rebuilds = 0;
    int depth = 0;
    int deepest = 0;
    UpdateCoalescer* coalescer = nullptr;
    coalescer = new UpdateCoalescer(&owner, [&] {
        deepest = std::max(deepest, ++depth);
        if (++rebuilds < 3)
            coalescer->request();
        --depth;
    });
    coalescer->request();
    QCoreApplication::processEvents(); // one posted call per turn
    EXPECT_EQ(rebuilds, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(rebuilds, 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(rebuilds, 3);
    EXPECT_EQ(deepest, 1);
}

TEST(UpdateCoalescer, ADestroyedObserverIsNeverCalled) {
    Source source;
    int rebuilds = 0;
    auto owner = std::make_unique<QObject>();
    auto* coalescer = new UpdateCoalescer(owner.get(), [&] { ++rebuilds; });
    QObject::connect(&source, &Notifier::changed, coalescer, &UpdateCoalescer::request);
    source.fire(); // a rebuild is pending
    owner.reset();
    source.fire();
    QCoreApplication::processEvents();
    EXPECT_EQ(rebuilds, 0);
}
