#pragma once

#include "os/windows/binding_error.h"

#include <memory>
#include <string>
#include <utility>

namespace orvo::win {

// One of the binding classes (their constructors throw BindingError), or the reason it could not be
// built. The adapters of the OS layer hold one, so that a system function that cannot be bound makes
// their operations answer "not available" instead of ending start-up.
template <typename T> class Bound {
public:
    static constexpr long kModuleNotFound = 126; // ERROR_MOD_NOT_FOUND
    static constexpr long kProcNotFound = 127;   // ERROR_PROC_NOT_FOUND

    // Binds a T now.
    Bound() {
        try {
            value_ = std::make_unique<T>();
        } catch (const BindingError& e) {
            fail(e);
        }
    }
    // An object built elsewhere (a double in tests, or a class with constructor arguments).
    explicit Bound(std::unique_ptr<T> value) : value_(std::move(value)) {}
    // A binding that failed with `error`.
    explicit Bound(const BindingError& error) { fail(error); }
    // From a binding of a derived class.
    template <typename U>
    Bound(Bound<U>&& other) : value_(other.release()), reason_(other.reason()), code_(other.code()) {}

    explicit operator bool() const { return value_ != nullptr; }
    T* get() const { return value_.get(); }
    T* operator->() const { return value_.get(); }
    std::unique_ptr<T> release() { return std::move(value_); }

    // The binding error's text; empty when bound.
    const std::string& reason() const { return reason_; }
    // The Win32 code that stands for the failure: a function missing from its library, or the
    // library itself; 0 when bound.
    long code() const { return code_; }

private:
    void fail(const BindingError& e) {
        reason_ = e.what();
        code_ = dynamic_cast<const FunctionLookupError*>(&e) ? kProcNotFound : kModuleNotFound;
    }

    std::unique_ptr<T> value_;
    std::string reason_;
    long code_ = 0;
};

} // namespace orvo::win
