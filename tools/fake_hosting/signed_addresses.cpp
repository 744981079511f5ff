#include "signed_addresses.h"

#include "foundation/url_encoding.h"

#include <QRandomGenerator>

namespace orvo::dev {

namespace {

DevReply forbidden() {
    return raw(403, "text/plain; charset=utf-8", QByteArrayLiteral("signature invalid or expired"));
}

QString randomToken() {
    QByteArray bits(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(bits.data()),
                                         reinterpret_cast<quint32*>(bits.data() + bits.size()));
    return QString::fromLatin1(bits.toHex());
}

} // namespace

qint64 SignedAddresses::nowSeconds() const {
    return m_clock->now().toSecsSinceEpoch();
}

void SignedAddresses::forgetExpired() {
    const qint64 now = nowSeconds();
    m_grants.removeIf([now](const auto& it) { return it.value().expires < now; });
}

QString SignedAddresses::issue(const DevRequest& request, const QByteArray& method, const QString& resource,
                               std::chrono::seconds lifetime, DevHandler serve) {
    forgetExpired();
    const QString token = randomToken();
    const qint64 expires = nowSeconds() + qint64(lifetime.count());
    m_grants.insert(token, Grant{method, resource, expires, std::move(serve)});
    return origin(request) + QStringLiteral("/dev/signed/") + apiPathSegment(resource) +
           QStringLiteral("?expires=%1&token=%2").arg(expires).arg(token);
}

DevReply SignedAddresses::resolve(const DevRequest& request) {
    const auto it = m_grants.constFind(request.queryValue(QStringLiteral("token")));
    if (it == m_grants.cend())
        return forbidden();
    const Grant& grant = it.value();
    if (grant.method != request.method ||
        grant.resource != request.params.value(QStringLiteral("resource")) ||
        request.queryValue(QStringLiteral("expires")) != QString::number(grant.expires) ||
        nowSeconds() > grant.expires)
        return forbidden();
    const DevHandler serve = grant.serve;
    return answer(serve, request);
}

std::vector<DevRoute> SignedAddresses::routes() {
    const DevHandler handler = [this](const DevRequest& r) { return resolve(r); };
    return {{"GET", QStringLiteral("/dev/signed/:resource"), handler},
            {"POST", QStringLiteral("/dev/signed/:resource"), handler}};
}

} // namespace orvo::dev
