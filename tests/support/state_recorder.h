#pragma once

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <utility>
#include <vector>

namespace orvo::test {

// Records every value a state takes while the event loop runs: an application-wide event filter
// reads it before each event is handled and keeps it when it differs from the last one kept.
// A state changes only while some event is handled, so no value that lasted from one event to the
// next is missed, however quickly the machine runs the events. A transient state (a blink phase, a
// result line shown for a few milliseconds) is asserted from this sequence, and waiting for the
// sequence to reach its end is waiting for a final state.
//
// `read` runs before every event: keep it cheap, and let it guard an object that may go away.
template <typename T> class StateRecorder final : public QObject {
public:
    explicit StateRecorder(std::function<T()> read) : m_read(std::move(read)) {
        sample();
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~StateRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }

    // The values so far, the current one last.
    const std::vector<T>& values() {
        sample();
        return m_values;
    }
    bool saw(const std::vector<T>& expected) { return values() == expected; }

    bool eventFilter(QObject*, QEvent*) override {
        sample();
        return false;
    }

private:
    void sample() {
        T value = m_read();
        if (m_values.empty() || !(m_values.back() == value))
            m_values.push_back(std::move(value));
    }

    std::function<T()> m_read;
    std::vector<T> m_values;
};

} // namespace orvo::test
