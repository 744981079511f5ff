#pragma once

#include <memory>

namespace orvo {

class AppContext;
class DatabaseService;

// The access point of the local database: every user of it goes through `service()`.
class DatabaseProvider {
public:
    // Creates the desktop implementation on first use.
    explicit DatabaseProvider(AppContext& context);
    // Uses the given implementation (tests).
    explicit DatabaseProvider(std::unique_ptr<DatabaseService> service);
    ~DatabaseProvider();
    DatabaseProvider(const DatabaseProvider&) = delete;
    DatabaseProvider& operator=(const DatabaseProvider&) = delete;

    static DatabaseProvider& instance();
    DatabaseService& service();

private:
    AppContext* m_context = nullptr;
    std::unique_ptr<DatabaseService> m_service;
};

} // namespace orvo
