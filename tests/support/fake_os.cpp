#include "support/fake_os.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <system_error>

namespace orvo::test {

namespace {

std::wstring lowered(const std::wstring& s) {
    std::wstring out = s;
    std::transform(out.begin(), out.end(), out.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return out;
}

} // namespace

FakeRegistry::Key* FakeRegistry::find(RegistryHive hive, const std::wstring& key) {
    const std::wstring l = lowered(key);
    for (Key& k : m_keys)
        if (k.hive == hive && k.lower == l)
            return &k;
    return nullptr;
}

const FakeRegistry::Key* FakeRegistry::find(RegistryHive hive, const std::wstring& key) const {
    return const_cast<FakeRegistry*>(this)->find(hive, key);
}

bool FakeRegistry::opens(const std::wstring& key) const {
    const std::wstring l = lowered(key);
    for (const std::wstring& refused : refuseOpen)
        if (lowered(refused) == l)
            return false;
    return true;
}

void FakeRegistry::addKey(RegistryHive hive, const std::wstring& key) {
    if (!find(hive, key))
        m_keys.push_back(Key{hive, key, lowered(key), {}});
}

void FakeRegistry::setValue(RegistryHive hive, const std::wstring& key, const std::wstring& name,
                            const std::wstring& data) {
    addKey(hive, key);
    find(hive, key)->values[name] = data;
}

void FakeRegistry::setInteger(RegistryHive hive, const std::wstring& key, const std::wstring& name,
                              std::uint32_t data) {
    addKey(hive, key);
    find(hive, key)->integers[name] = data;
}

std::optional<std::wstring> FakeRegistry::value(RegistryHive hive, const std::wstring& key,
                                                const std::wstring& name) const {
    const Key* k = find(hive, key);
    if (!k)
        return std::nullopt;
    auto it = k->values.find(name);
    if (it == k->values.end())
        return std::nullopt;
    return it->second;
}

bool FakeRegistry::hasKey(RegistryHive hive, const std::wstring& key) const {
    return find(hive, key) != nullptr;
}

std::optional<std::wstring> FakeRegistry::readString(RegistryHive hive, const std::wstring& key,
                                                     const std::wstring& name, std::size_t maxBytes) {
    if (!opens(key))
        return std::nullopt;
    std::optional<std::wstring> v = value(hive, key, name);
    if (v && (v->size() + 1) * 2 > maxBytes)
        return std::nullopt;
    return v;
}

RegistryStatus FakeRegistry::writeString(RegistryHive hive, const std::wstring& key, const std::wstring& name,
                                         const std::wstring& data) {
    if (refuseWrites)
        return {errorAccessDenied};
    setValue(hive, key, name, data);
    return {};
}

RegistryStatus FakeRegistry::deleteValue(RegistryHive hive, const std::wstring& key,
                                         const std::wstring& name) {
    if (refuseWrites)
        return {errorAccessDenied};
    Key* k = find(hive, key);
    if (!k || k->values.erase(name) == 0)
        return {errorFileNotFound};
    return {};
}

RegistrySubkeys FakeRegistry::listSubkeys(RegistryHive hive, const std::wstring& key, std::size_t maxCount) {
    RegistrySubkeys out;
    if (!opens(key) || !find(hive, key)) {
        out.openError = opens(key) ? errorFileNotFound : errorAccessDenied;
        return out;
    }
    const std::wstring prefix = lowered(key) + L"\\";
    for (const Key& k : m_keys) {
        if (k.hive != hive || k.lower.rfind(prefix, 0) != 0)
            continue;
        const std::wstring rest = k.path.substr(prefix.size());
        if (rest.empty() || rest.find(L'\\') != std::wstring::npos)
            continue;
        if (out.names.size() == maxCount) {
            out.truncated = true;
            break;
        }
        out.names.push_back(rest);
    }
    if (out.names.size() == maxCount)
        out.truncated = true;
    return out;
}

RegistryInteger FakeRegistry::readInteger(RegistryHive hive, const std::wstring& key,
                                          const std::wstring& name) {
    const Key* k = find(hive, key);
    if (!opens(key) || !k)
        return {opens(key) ? errorFileNotFound : errorAccessDenied, std::nullopt};
    const auto it = k->integers.find(name);
    if (it == k->integers.end())
        return {};
    return {0, it->second};
}

bool FakeRegistry::canRead(RegistryHive hive, const std::wstring& key) {
    return opens(key) && find(hive, key);
}

RegistryStatus FakeRegistry::deleteTree(RegistryHive hive, const std::wstring& key) {
    const std::wstring l = lowered(key);
    for (const std::wstring& refused : refuseDelete)
        if (lowered(refused) == l)
            return {errorAccessDenied};
    if (!find(hive, key))
        return {errorFileNotFound};
    const std::wstring prefix = l + L"\\";
    m_keys.erase(std::remove_if(m_keys.begin(), m_keys.end(),
                                [&](const Key& k) {
                                    return k.hive == hive && (k.lower == l || k.lower.rfind(prefix, 0) == 0);
                                }),
                 m_keys.end());
    return {};
}

os::PreparedFolder FakeFolderPreparer::prepare(const std::wstring& base,
                                               const std::vector<std::wstring>& parts) {
    requests.emplace_back(base, parts);
    os::PreparedFolder out;
    if (!refusal.empty()) {
        out.error = refusal;
        return out;
    }
    std::filesystem::path path(base);
    for (const std::wstring& part : parts)
        path /= part;
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        out.error = error.message();
        return out;
    }
    out.path = path.wstring();
    return out;
}

} // namespace orvo::test
