#pragma once

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <utility>

namespace orvo::test {

// Runs `action` once, as soon as `condition` holds: at once when it holds already, else before the
// first event handled while it holds (an application-wide event filter checks it before each
// event). A state changes only while some event is handled, so the action runs inside the state,
// however briefly the state lasts and however slowly the machine runs. Wait for `done()`: it is a
// final state.
class ActWhen final : public QObject {
public:
    ActWhen(std::function<bool()> condition, std::function<void()> action)
        : m_condition(std::move(condition)), m_action(std::move(action)) {
        QCoreApplication::instance()->installEventFilter(this);
        check();
    }
    ~ActWhen() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool done() const { return m_done; }

    bool eventFilter(QObject*, QEvent*) override {
        check();
        return false;
    }

private:
    void check() {
        if (m_done || !m_condition())
            return;
        m_done = true; // first: the action may send events of its own
        QCoreApplication::instance()->removeEventFilter(this);
        m_action();
    }

    std::function<bool()> m_condition;
    std::function<void()> m_action;
    bool m_done = false;
};

} // namespace orvo::test
