#pragma once

#include "os/foreground_window.h"
#include "os/registry.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvo::test {

// An in-memory registry. Keys exist once a value is set or they are added; paths compare
// without regard to case, like the real one. Failures are injected per key.
class FakeRegistry final : public Registry {
public:
    void addKey(RegistryHive hive, const std::wstring& key);
    void setValue(RegistryHive hive, const std::wstring& key, const std::wstring& name,
                  const std::wstring& data);
    std::optional<std::wstring> value(RegistryHive hive, const std::wstring& key,
                                      const std::wstring& name) const;
    bool hasKey(RegistryHive hive, const std::wstring& key) const;

    // Injected failures.
    std::set<std::wstring> refuseDelete; // keys whose deleteTree is refused (access denied)
    std::set<std::wstring> refuseOpen;   // keys that cannot be opened for reading
    bool refuseWrites = false;

    std::optional<std::wstring> readString(RegistryHive hive, const std::wstring& key,
                                           const std::wstring& value, std::size_t maxBytes) override;
    RegistryStatus writeString(RegistryHive hive, const std::wstring& key, const std::wstring& value,
                               const std::wstring& data) override;
    RegistryStatus deleteValue(RegistryHive hive, const std::wstring& key,
                               const std::wstring& value) override;
    RegistrySubkeys listSubkeys(RegistryHive hive, const std::wstring& key, std::size_t maxCount) override;
    bool canRead(RegistryHive hive, const std::wstring& key) override;
    RegistryStatus deleteTree(RegistryHive hive, const std::wstring& key) override;

private:
    struct Key {
        RegistryHive hive;
        std::wstring path;  // as given
        std::wstring lower; // for comparison
        std::map<std::wstring, std::wstring> values;
    };
    Key* find(RegistryHive hive, const std::wstring& key);
    const Key* find(RegistryHive hive, const std::wstring& key) const;
    bool opens(const std::wstring& key) const;

    std::vector<Key> m_keys; // in creation order (the enumeration order)
};

// Records the windows it was asked to bring forward; answers `succeed`.
class FakeForegroundWindow final : public ForegroundWindow {
public:
    bool succeed = true;
    std::vector<std::uintptr_t> calls;
    bool bringToFront(std::uintptr_t nativeWindow) override {
        calls.push_back(nativeWindow);
        return succeed;
    }
};

} // namespace orvo::test
