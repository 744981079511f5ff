#pragma once

#include "services/window_host_channel.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <vector>

namespace orvo::test {

// A window host that records every call in order. Methods can be made to fail, and calls can be
// held open until `releaseAll`, so tests see what happens while a call is pending. The host's
// own calls to the client are made with `callFromHost`.
class RecordingWindowHost final : public QObject, public WindowHostChannel {
    Q_OBJECT
public:
    struct Call {
        QString method;
        QVariantMap arguments;
    };

    QCoro::Task<> invokeMethod(QString method, QVariantMap arguments = {}) override;

    const std::vector<Call>& calls() const { return m_calls; }
    QStringList methods() const;
    int count(const QString& method) const;
    void clear() { m_calls.clear(); }

    // Every later call of `method` throws WindowHostError until `succeed`.
    void fail(const QString& method) { m_failing.insert(method); }
    void succeed(const QString& method) { m_failing.remove(method); }

    void setHolding(bool holding) { m_holding = holding; }
    void releaseAll() { emit released(); }
    int pending() const { return m_pending; }

    void callFromHost(const QString& method, const QVariantMap& arguments = {}) {
        callClient(method, arguments);
    }

signals:
    void released();

private:
    std::vector<Call> m_calls;
    QSet<QString> m_failing;
    bool m_holding = false;
    int m_pending = 0;
};

} // namespace orvo::test
