#include "os/windows/windows_registry.h"

namespace orvo::win {

namespace {

RegistryRoot rootOf(RegistryHive hive) {
    return hive == RegistryHive::LocalMachine ? RegistryRoot::LocalMachine : RegistryRoot::CurrentUser;
}

// Opens the key with set-and-query access and runs `change` on it: the status of whichever fails.
template <typename Change>
RegistryStatus changeValue(const Bound<win::Registry>& registry, RegistryHive hive, const std::wstring& key,
                           Change change) {
    if (!registry) {
        return {registry.code()};
    }
    long status = 0;
    const auto opened = registry->open(rootOf(hive), key, win::Registry::kQuerySetAccess, &status);
    if (!opened) {
        return {status};
    }
    return {change(*opened)};
}

} // namespace

WindowsRegistry::WindowsRegistry(Bound<win::Registry> registry) : registry_(std::move(registry)) {}

std::optional<std::wstring> WindowsRegistry::readString(RegistryHive hive, const std::wstring& key,
                                                        const std::wstring& value, std::size_t maxBytes) {
    if (!registry_) {
        return std::nullopt;
    }
    const auto opened = registry_->open(rootOf(hive), key, win::Registry::kReadAccess);
    if (!opened) {
        return std::nullopt;
    }
    // A query into a buffer of maxBytes fails for longer data, whatever its first zero.
    const auto size = opened->valueSize(value);
    if (!size || *size > maxBytes) {
        return std::nullopt;
    }
    return opened->readString(value);
}

RegistryStatus WindowsRegistry::writeString(RegistryHive hive, const std::wstring& key,
                                            const std::wstring& value, const std::wstring& data) {
    return changeValue(registry_, hive, key,
                       [&](const win::Registry::Key& opened) { return opened.writeString(value, data); });
}

RegistryStatus WindowsRegistry::deleteValue(RegistryHive hive, const std::wstring& key,
                                            const std::wstring& value) {
    return changeValue(registry_, hive, key,
                       [&](const win::Registry::Key& opened) { return opened.deleteValue(value); });
}

RegistrySubkeys WindowsRegistry::listSubkeys(RegistryHive hive, const std::wstring& key,
                                             std::size_t maxCount) {
    RegistrySubkeys out;
    if (!registry_) {
        out.openError = registry_.code();
        return out;
    }
    const auto opened = registry_->open(rootOf(hive), key, win::Registry::kReadAccess, &out.openError);
    if (!opened) {
        return out;
    }
    for (unsigned long index = 0; out.names.size() < maxCount; ++index) {
        long status = 0;
        std::wstring name = opened->subKeyName(index, status);
        if (status == win::Registry::kNoMoreItems) {
            return out;
        }
        if (status != 0) {
            out.enumError = status;
            return out;
        }
        out.names.push_back(std::move(name));
    }
    out.truncated = true;
    return out;
}

RegistryInteger WindowsRegistry::readInteger(RegistryHive hive, const std::wstring& key,
                                             const std::wstring& value) {
    RegistryInteger out;
    if (!registry_) {
        out.openError = registry_.code();
        return out;
    }
    const auto opened = registry_->open(rootOf(hive), key,
                                        win::Registry::kReadAccess | win::Registry::kView64, &out.openError);
    if (opened) {
        out.value = opened->readDword(value);
    }
    return out;
}

bool WindowsRegistry::canRead(RegistryHive hive, const std::wstring& key) {
    return registry_ && registry_->open(rootOf(hive), key, win::Registry::kReadAccess).has_value();
}

RegistryStatus WindowsRegistry::deleteTree(RegistryHive hive, const std::wstring& key) {
    if (!registry_) {
        return {registry_.code()};
    }
    return {registry_->deleteTree(rootOf(hive), key)};
}

} // namespace orvo::win
