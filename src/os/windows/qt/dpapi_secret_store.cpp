#include "os/windows/qt/dpapi_secret_store.h"

#include "foundation/diag.h"
#include "foundation/preferences.h"
#include "os/windows/protected_secrets.h"

namespace orvo {

class DpapiSecretStore::PreferenceSlots final : public win::SecretSlots {
public:
    explicit PreferenceSlots(Preferences& preferences) : m_preferences(preferences) {}

    std::optional<std::string> load(const std::string& key) const override {
        const QString name = QString::fromStdString(key);
        if (!m_preferences.contains(name))
            return std::nullopt;
        return m_preferences.value(name).toString().toStdString();
    }
    void save(const std::string& key, const std::string& text) override {
        m_preferences.setValue(QString::fromStdString(key), QString::fromStdString(text));
    }
    bool erase(const std::string& key) override {
        const QString name = QString::fromStdString(key);
        m_preferences.remove(name);
        return !m_preferences.contains(name);
    }

private:
    Preferences& m_preferences;
};

DpapiSecretStore::DpapiSecretStore(Preferences& preferences)
    : m_slots(std::make_unique<PreferenceSlots>(preferences)),
      m_secrets(std::make_unique<win::ProtectedSecrets>(
          *m_slots, [](const std::string& line) { diag(QString::fromStdString(line)); })) {}

DpapiSecretStore::~DpapiSecretStore() = default;

QCoro::Task<std::optional<QString>> DpapiSecretStore::read(QString key) {
    const std::optional<std::string> secret = m_secrets->read(key.toStdString());
    if (!secret)
        co_return std::nullopt;
    co_return QString::fromStdString(*secret);
}

QCoro::Task<> DpapiSecretStore::write(QString key, QString value) {
    m_secrets->write(key.toStdString(), value.toStdString());
    co_return;
}

QCoro::Task<> DpapiSecretStore::remove(QString key) {
    m_secrets->remove(key.toStdString());
    co_return;
}

} // namespace orvo
