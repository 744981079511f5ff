#pragma once

#include "os/registry.h"
#include "os/windows/bound.h"
#include "os/windows/registry.h"

namespace orvo::win {

// The registry of the OS layer over the advapi32 functions of win::Registry. Every status is the
// Windows code of the call that failed; while those functions cannot be bound, reads find nothing
// and every other operation answers the code of the missing module or function.
class WindowsRegistry final : public orvo::Registry {
public:
    explicit WindowsRegistry(Bound<win::Registry> registry = {});

    std::optional<std::wstring> readString(RegistryHive hive, const std::wstring& key,
                                           const std::wstring& value, std::size_t maxBytes) override;
    RegistryStatus writeString(RegistryHive hive, const std::wstring& key, const std::wstring& value,
                               const std::wstring& data) override;
    RegistryStatus deleteValue(RegistryHive hive, const std::wstring& key,
                               const std::wstring& value) override;
    RegistrySubkeys listSubkeys(RegistryHive hive, const std::wstring& key, std::size_t maxCount) override;
    RegistryInteger readInteger(RegistryHive hive, const std::wstring& key,
                                const std::wstring& value) override;
    bool canRead(RegistryHive hive, const std::wstring& key) override;
    RegistryStatus deleteTree(RegistryHive hive, const std::wstring& key) override;

private:
    Bound<win::Registry> registry_;
};

} // namespace orvo::win
