#include "support/test_context.h"

namespace orvo::test {

TestContext::TestContext(AppConfig config) {
    config.dataDir = m_dataDir.path();
    m_context = std::make_unique<AppContext>(std::move(config));
    m_preferences = &m_context->provide<Preferences>(std::make_unique<MemoryPreferences>());
    m_clock = &m_context->provide<Clock>(std::make_unique<ManualClock>());
    m_toasts = &m_context->provide<ToastPresenter>(std::make_unique<RecordingToasts>());
    m_secrets = &m_context->provide<SecretStore>(std::make_unique<FakeSecretStore>());
    m_links = &m_context->provide<LinkOpener>(std::make_unique<RecordingLinkOpener>());
}

} // namespace orvo::test
