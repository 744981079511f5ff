#pragma once

#include <string>
#include <windows.h>

namespace orvo::win::test {

// A key tree of one test under HKEY_CURRENT_USER\Software\OrvoWindowsTests, created fresh and
// deleted again with the object. Tests never touch any other key.
class TestRegistryTree {
public:
    static constexpr const wchar_t* kParent = L"Software\\OrvoWindowsTests";

    explicit TestRegistryTree(const std::wstring& name)
        : path_(std::wstring(kParent) + L"\\" + std::to_wstring(GetCurrentProcessId()) + L"-" + name) {
        RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
    }
    ~TestRegistryTree() {
        RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, kParent); // only succeeds once no test tree is left
    }
    TestRegistryTree(const TestRegistryTree&) = delete;
    TestRegistryTree& operator=(const TestRegistryTree&) = delete;

    // The tree's path below HKEY_CURRENT_USER, or that of a key inside it.
    std::wstring path(const std::wstring& sub = {}) const {
        return sub.empty() ? path_ : path_ + L"\\" + sub;
    }

    // Creates the key (and the keys above it) and, when name is given, a REG_SZ value in it.
    void create(const std::wstring& sub, const std::wstring& name = {},
                const std::wstring& value = {}) const {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, path(sub).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &key, nullptr) != ERROR_SUCCESS) {
            return;
        }
        if (!name.empty()) {
            RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
        }
        RegCloseKey(key);
    }

    // Sets a value of any type and size in the existing key `sub`.
    void setRaw(const std::wstring& sub, const std::wstring& name, DWORD type, const void* data,
                DWORD size) const {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path(sub).c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) {
            return;
        }
        RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
        RegCloseKey(key);
    }

    bool exists(const std::wstring& sub = {}) const {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path(sub).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
            return false;
        }
        RegCloseKey(key);
        return true;
    }

private:
    std::wstring path_;
};

} // namespace orvo::win::test
