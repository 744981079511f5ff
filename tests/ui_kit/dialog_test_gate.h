#pragma once

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <stdexcept>

namespace orvo::test {

// Holds an asynchronous dialog action until the test releases it, with success or a failure.
class DialogGate : public QObject {
    Q_OBJECT
public:
    // Completes when released; throws `failure` when released with one.
    QCoro::Task<> wait() {
        ++m_waiting;
        if (!m_released)
            co_await qCoro(this, &DialogGate::released);
        --m_waiting;
        if (!m_failure.isEmpty())
            throw std::runtime_error(m_failure.toStdString());
    }
    void release(const QString& failure = {}) {
        m_failure = failure;
        m_released = true;
        emit released();
    }
    // Ready for another round.
    void reset() {
        m_released = false;
        m_failure.clear();
    }
    int waiting() const { return m_waiting; }

    // A confirm dialog action: counts its run in `runs`, then waits for the gate.
    std::function<QCoro::Task<>()> confirmAction() {
        return [this]() -> QCoro::Task<> {
            ++runs;
            co_await wait();
        };
    }
    // An input dialog action: counts its run, waits for the gate, then answers with its text.
    std::function<QCoro::Task<QString>(QString)> echoAction() {
        return [this](QString text) -> QCoro::Task<QString> {
            ++runs;
            co_await wait();
            co_return text;
        };
    }
    int runs = 0;

signals:
    void released();

private:
    bool m_released = false;
    int m_waiting = 0;
    QString m_failure;
};

} // namespace orvo::test
