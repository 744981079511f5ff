#include "os/windows/system_library.h"

#include "os/windows/binding_error.h"
#include "os/windows/text_conversion.h"

#include <windows.h>

namespace orvo::win {

SystemLibrary::SystemLibrary(const char* name) : name_(name) {
    const std::wstring wide = utf8ToWide(name_);
    module_ = LoadLibraryExW(wide.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module_) {
        throw DllLoadError(name_, systemErrorText(GetLastError()));
    }
}

SystemLibrary::~SystemLibrary() {
    if (module_) {
        FreeLibrary(static_cast<HMODULE>(module_));
    }
}

SystemLibrary::AnyFunction SystemLibrary::lookup(const char* function) const {
    const FARPROC address = GetProcAddress(static_cast<HMODULE>(module_), function);
    if (!address) {
        throw FunctionLookupError(name_, function);
    }
    return reinterpret_cast<AnyFunction>(address);
}

std::string systemErrorText(unsigned long code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text;
    if (buffer) {
        text.assign(buffer, length);
        LocalFree(buffer);
    }
    while (!text.empty() &&
           (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.')) {
        text.pop_back();
    }
    if (text.empty()) {
        return "error " + std::to_string(code);
    }
    return wideToUtf8(text);
}

} // namespace orvo::win
