#pragma once

#include "support/test_context.h"
#include "widgets/overlay/overlay_host.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace orvo::test {

// A plain shown page with an overlay host over it; animations off unless a test turns them on.
class OverlayFixture : public ::testing::Test {
protected:
    OverlayFixture() {
        page = std::make_unique<QWidget>();
        page->resize(800, 600);
        host = new OverlayHost(page.get());
        host->setAnimationsEnabled(false);
        page->show();
    }

    TestContext ctx;
    std::unique_ptr<QWidget> page;
    OverlayHost* host = nullptr;
};

} // namespace orvo::test
