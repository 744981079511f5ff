#pragma once

#include "os/secret_store.h"

#include <memory>

namespace orvo {

class Preferences;

namespace win {
class ProtectedSecrets;
}

// Secrets protected with the data-protection API of the current user, kept as base64 text in the
// preference store under their key (so "user_token" sits beside "user_info", never in plain text).
// The rules (a value that no longer unprotects is dropped, an unprotectable one lives in this
// process only) are win::ProtectedSecrets'; this class is their Qt face.
class DpapiSecretStore final : public SecretStore {
public:
    explicit DpapiSecretStore(Preferences& preferences);
    ~DpapiSecretStore() override;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    class PreferenceSlots;
    std::unique_ptr<PreferenceSlots> m_slots;
    std::unique_ptr<win::ProtectedSecrets> m_secrets;
};

} // namespace orvo
