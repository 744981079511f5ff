#pragma once

#include <QCoro/QCoroTask>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace orvo {

// An action run by a dialog button: a plain callable (finished when it returns) or one that
// returns QCoro::Task<> (finished when the task completes). A failure is an exception.
class DialogAction {
public:
    DialogAction() = default;
    template <class F>
    requires std::invocable<F&> &&(!std::same_as<std::decay_t<F>, DialogAction>)
        DialogAction(F f) { // NOLINT: implicit on purpose, callers pass lambdas
        using Result = std::invoke_result_t<F&>;
        auto callable = std::make_shared<F>(std::move(f));
        if constexpr (std::is_void_v<Result>) {
            m_run = [callable]() -> QCoro::Task<> {
                (*callable)();
                co_return;
            };
        } else {
            static_assert(std::is_same_v<Result, QCoro::Task<>>,
                          "a dialog action returns void or QCoro::Task<>");
            // The callable lives in the running task's frame until it completes, even when the
            // dialog that held the action is gone meanwhile.
            m_run = [callable]() -> QCoro::Task<> {
                auto keep = callable;
                co_await (*keep)();
            };
        }
    }

    explicit operator bool() const { return static_cast<bool>(m_run); }
    QCoro::Task<> operator()() const { return m_run(); }

private:
    std::function<QCoro::Task<>()> m_run;
};

} // namespace orvo
