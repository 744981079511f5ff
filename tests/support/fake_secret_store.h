#pragma once

#include "os/secret_store.h"

#include <QMap>
#include <stdexcept>

namespace orvo::test {

// In-memory secrets with switches for the failures a real keyring shows.
class FakeSecretStore final : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    QMap<QString, QString> secrets;
    bool failWrites = false;
    bool failRemoves = false;
    int failNextRemoves = 0; // this many removes fail, then they work again
    int reads = 0;
    int removes = 0;
};

} // namespace orvo::test
