#include "os/windows/registry.h"

#include "os/windows/system_library.h"

#include <vector>
#include <windows.h>

namespace orvo::win {

struct Registry::Api {
    SystemLibrary advapi32{"advapi32.dll"};
    ORVO_WIN_BIND(advapi32, RegOpenKeyExW);
    ORVO_WIN_BIND(advapi32, RegQueryValueExW);
    ORVO_WIN_BIND(advapi32, RegSetValueExW);
    ORVO_WIN_BIND(advapi32, RegDeleteValueW);
    ORVO_WIN_BIND(advapi32, RegEnumKeyExW);
    ORVO_WIN_BIND(advapi32, RegDeleteTreeW);
    ORVO_WIN_BIND(advapi32, RegCloseKey);
};

namespace {

HKEY rootKey(RegistryRoot root) {
    return root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

} // namespace

Registry::Registry() : api_(std::make_unique<Api>()) {}

Registry::~Registry() = default;

std::optional<Registry::Key> Registry::open(RegistryRoot root, const std::wstring& path, unsigned long access,
                                            long* status) const {
    HKEY handle = nullptr;
    const LSTATUS result = api_->RegOpenKeyExW(rootKey(root), path.c_str(), 0, access, &handle);
    if (status) {
        *status = result;
    }
    if (result != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return Key(this, handle);
}

long Registry::deleteTree(RegistryRoot root, const std::wstring& path) const {
    return api_->RegDeleteTreeW(rootKey(root), path.c_str());
}

Registry::Key::Key(Key&& other) noexcept : registry_(other.registry_), handle_(other.handle_) {
    other.handle_ = nullptr;
}

Registry::Key& Registry::Key::operator=(Key&& other) noexcept {
    if (this != &other) {
        close();
        registry_ = other.registry_;
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Registry::Key::~Key() {
    close();
}

void Registry::Key::close() {
    if (handle_) {
        registry_->api_->RegCloseKey(static_cast<HKEY>(handle_));
        handle_ = nullptr;
    }
}

std::optional<std::wstring> Registry::Key::readString(const std::wstring& name) const {
    const auto& api = *registry_->api_;
    const HKEY key = static_cast<HKEY>(handle_);
    DWORD type = 0;
    DWORD size = 0;
    if (api.RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    if ((type != REG_SZ && type != REG_EXPAND_SZ) || size == 0) {
        return std::nullopt;
    }
    // Sized from the query, rounded up to whole characters; the value may change between the two
    // calls, in which case the read fails and the value counts as unreadable.
    std::vector<wchar_t> buffer((size + sizeof(wchar_t) - 1) / sizeof(wchar_t), L'\0');
    DWORD read = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    if (api.RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                             &read) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return std::nullopt;
    }
    const std::size_t characters = read / sizeof(wchar_t);
    std::wstring text(buffer.data(), characters);
    if (const auto zero = text.find(L'\0'); zero != std::wstring::npos) {
        text.resize(zero);
    }
    return text;
}

std::optional<std::uint32_t> Registry::Key::readDword(const std::wstring& name) const {
    DWORD type = 0;
    DWORD data = 0;
    DWORD size = sizeof(data);
    if (registry_->api_->RegQueryValueExW(static_cast<HKEY>(handle_), name.c_str(), nullptr, &type,
                                          reinterpret_cast<BYTE*>(&data), &size) != ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof(data)) {
        return std::nullopt;
    }
    return data;
}

bool Registry::Key::hasValue(const std::wstring& name) const {
    return valueSize(name).has_value();
}

std::optional<std::size_t> Registry::Key::valueSize(const std::wstring& name) const {
    DWORD size = 0;
    if (registry_->api_->RegQueryValueExW(static_cast<HKEY>(handle_), name.c_str(), nullptr, nullptr, nullptr,
                                          &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return size;
}

long Registry::Key::writeString(const std::wstring& name, const std::wstring& text) const {
    const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return registry_->api_->RegSetValueExW(static_cast<HKEY>(handle_), name.c_str(), 0, REG_SZ,
                                           reinterpret_cast<const BYTE*>(text.c_str()), bytes);
}

long Registry::Key::deleteValue(const std::wstring& name) const {
    return registry_->api_->RegDeleteValueW(static_cast<HKEY>(handle_), name.c_str());
}

std::wstring Registry::Key::subKeyName(unsigned long index, long& status) const {
    wchar_t buffer[kSubKeyNameCapacity] = {};
    DWORD length = kSubKeyNameCapacity;
    status = registry_->api_->RegEnumKeyExW(static_cast<HKEY>(handle_), index, buffer, &length, nullptr,
                                            nullptr, nullptr, nullptr);
    if (status != ERROR_SUCCESS) {
        return {};
    }
    return std::wstring(buffer, length);
}

} // namespace orvo::win
