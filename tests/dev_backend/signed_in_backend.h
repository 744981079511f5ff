#pragma once

// The demo user's client against the user, account and push areas of the development backend:
// the frame of the tests that drive those areas through the client's own clients.
#include "demo_client_fixture.h"
#include "dev_routes.h"

namespace orvo::dev {

class SignedInBackendTest : public DemoClientTest {
protected:
    void registerRoutes(DevBackend& b) override {
        registerUserRoutes(b);
        registerAccountRoutes(b);
        registerPushRoutes(b);
    }
};

} // namespace orvo::dev
