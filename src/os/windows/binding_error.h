#pragma once

#include <stdexcept>
#include <string>

namespace orvo::win {

// A Windows function the client needs could not be bound at run time. Raised by the constructors
// of the OS-layer classes; their operations never raise it.
class BindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A system library did not load.
class DllLoadError : public BindingError {
public:
    DllLoadError(const std::string& library, const std::string& cause)
        : BindingError("Failed to load " + library + ": " + cause), library_(library) {}
    const std::string& library() const { return library_; }

private:
    std::string library_;
};

// A system library loaded but does not export the function asked for.
class FunctionLookupError : public BindingError {
public:
    FunctionLookupError(const std::string& library, const std::string& function)
        : BindingError("Failed to lookup function " + function + " in " + library), library_(library),
          function_(function) {}
    const std::string& library() const { return library_; }
    const std::string& function() const { return function_; }

private:
    std::string library_;
    std::string function_;
};

} // namespace orvo::win
