#pragma once

#include "app/app_context.h"
#include "support/fake_secret_store.h"
#include "support/manual_clock.h"
#include "support/memory_preferences.h"
#include "support/recording_link_opener.h"
#include "support/recording_toasts.h"

#include <QTemporaryDir>

namespace orvo::test {

// A fresh AppContext with in-memory preferences and secrets, a manual clock, recorded toasts and
// opened links, and a private data folder. Services a test needs are provided on top of it.
class TestContext {
public:
    explicit TestContext(AppConfig config = AppConfig::defaults());

    AppContext& context() { return *m_context; }
    AppContext* operator->() { return m_context.get(); }
    MemoryPreferences& preferences() { return *m_preferences; }
    ManualClock& clock() { return *m_clock; }
    RecordingToasts& toasts() { return *m_toasts; }
    FakeSecretStore& secrets() { return *m_secrets; }
    RecordingLinkOpener& links() { return *m_links; }
    QString dataDir() const { return m_dataDir.path(); }

private:
    QTemporaryDir m_dataDir;
    std::unique_ptr<AppContext> m_context;
    MemoryPreferences* m_preferences = nullptr;
    ManualClock* m_clock = nullptr;
    RecordingToasts* m_toasts = nullptr;
    FakeSecretStore* m_secrets = nullptr;
    RecordingLinkOpener* m_links = nullptr;
};

} // namespace orvo::test
