#include "support/fake_secret_store.h"

namespace orvo::test {

QCoro::Task<std::optional<QString>> FakeSecretStore::read(QString key) {
    ++reads;
    if (!secrets.contains(key))
        co_return std::nullopt;
    co_return secrets.value(key);
}

QCoro::Task<> FakeSecretStore::write(QString key, QString value) {
    if (failWrites)
        throw std::runtime_error("fake secret store: write refused");
    secrets.insert(key, value);
    co_return;
}

QCoro::Task<> FakeSecretStore::remove(QString key) {
    ++removes;
    if (failNextRemoves > 0) {
        --failNextRemoves;
        throw std::runtime_error("fake secret store: remove refused once");
    }
    if (failRemoves)
        throw std::runtime_error("fake secret store: remove refused");
    secrets.remove(key);
    co_return;
}

} // namespace orvo::test
