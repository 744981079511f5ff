#include "support/recording_window_host.h"

#include <QCoro/QCoroSignal>

namespace orvo::test {

QCoro::Task<> RecordingWindowHost::invokeMethod(QString method, QVariantMap arguments) {
    m_calls.push_back({method, arguments});
    if (m_holding) {
        ++m_pending;
        co_await qCoro(this, &RecordingWindowHost::released);
        --m_pending;
    }
    if (m_failing.contains(method))
        throw WindowHostError("host refused " + method.toStdString());
}

QStringList RecordingWindowHost::methods() const {
    QStringList out;
    for (const Call& c : m_calls)
        out << c.method;
    return out;
}

int RecordingWindowHost::count(const QString& method) const {
    return int(methods().count(method));
}

} // namespace orvo::test
