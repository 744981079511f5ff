#pragma once

#include "dev_route.h"
#include "foundation/clock.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <chrono>
#include <vector>

namespace orvo::dev {

// Short-lived addresses that stand for one request, as the production storage hands them out
// for downloads and uploads: "/dev/signed/<resource>?expires=<unix s>&token=<128 random bits in
// hex>" on the port the caller reached. An address is good for its one method and its one
// resource until it expires; an unknown token, another method, a changed path, a changed expiry
// or an expired time gets HTTP 403. Time comes from the clock, so tests move it by hand.
class SignedAddresses {
public:
    explicit SignedAddresses(const Clock& clock) : m_clock(&clock) {}

    // The clock must outlive this; addresses already issued keep their expiry.
    void setClock(const Clock& clock) { m_clock = &clock; }

    // An absolute address for a client on `request`'s host. `resource` is one path segment (it
    // is percent-encoded here); `serve` answers the request that uses the address.
    QString issue(const DevRequest& request, const QByteArray& method, const QString& resource,
                  std::chrono::seconds lifetime, DevHandler serve);

    // Answers a request to "/dev/signed/:resource": the resource's handler when the address
    // holds, else 403.
    DevReply resolve(const DevRequest& request);

    // The development routes that resolve addresses: GET and POST "/dev/signed/:resource".
    std::vector<DevRoute> routes();

private:
    struct Grant {
        QByteArray method;
        QString resource;
        qint64 expires = 0; // unix seconds
        DevHandler serve;
    };
    qint64 nowSeconds() const;
    void forgetExpired();

    const Clock* m_clock;
    QHash<QString, Grant> m_grants; // token → grant
};

} // namespace orvo::dev
