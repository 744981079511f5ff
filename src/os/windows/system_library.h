#pragma once

#include <string>

namespace orvo::win {

// One system DLL, loaded from the system folder only (never from the working or application folder,
// so a planted copy cannot be picked up), and freed again with the object.
class SystemLibrary {
public:
    // Throws DllLoadError.
    explicit SystemLibrary(const char* name);
    ~SystemLibrary();
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    // The exported function `function` as the pointer type Fn; throws FunctionLookupError.
    template <typename Fn> Fn get(const char* function) const {
        return reinterpret_cast<Fn>(lookup(function));
    }

    const std::string& name() const { return name_; }

private:
    using AnyFunction = void (*)();
    AnyFunction lookup(const char* function) const;

    std::string name_;
    void* module_ = nullptr;
};

// The text Windows gives for a system error code, as UTF-8, without the trailing line break and full
// stop; "error " + the code when Windows has none.
std::string systemErrorText(unsigned long code);

} // namespace orvo::win

// Declares a member named after a Win32 function, typed from its declaration in the Windows headers
// and looked up by name in `library` when the enclosing binding is built.
#define ORVO_WIN_BIND(library, function)                                                                     \
    decltype(&::function) function = (library).get<decltype(&::function)>(#function)
