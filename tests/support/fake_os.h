#pragma once

#include "os/elevation.h"
#include "os/folder_preparer.h"
#include "os/foreground_window.h"
#include "os/program_data_folder.h"
#include "os/registry.h"
#include "os/system_folder.h"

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
    // A REG_DWORD value; a string value of the same name reads as of another type.
    void setInteger(RegistryHive hive, const std::wstring& key, const std::wstring& name, std::uint32_t data);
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
    RegistryInteger readInteger(RegistryHive hive, const std::wstring& key,
                                const std::wstring& value) override;
    bool canRead(RegistryHive hive, const std::wstring& key) override;
    RegistryStatus deleteTree(RegistryHive hive, const std::wstring& key) override;

private:
    struct Key {
        RegistryHive hive;
        std::wstring path;  // as given
        std::wstring lower; // for comparison
        std::map<std::wstring, std::wstring> values;
        std::map<std::wstring, std::uint32_t> integers;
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

// System programs in `folder`, named `name` + `extension`; a bare name check like the real one.
class FakeSystemFolder final : public os::SystemFolder {
public:
    explicit FakeSystemFolder(std::wstring folder = L"C:\\Windows\\System32", std::wstring separator = L"\\",
                              std::wstring extension = L".exe")
        : m_folder(std::move(folder)), m_separator(std::move(separator)), m_extension(std::move(extension)) {}
    std::wstring programPath(const std::wstring& name) const override {
        if (m_folder.empty() || name.empty() || name.front() == L'.' ||
            name.find_first_of(L"\\/:") != std::wstring::npos)
            return {};
        return m_folder + m_separator + name + m_extension;
    }

private:
    std::wstring m_folder;
    std::wstring m_separator;
    std::wstring m_extension;
};

// Answers `elevation`; records the arguments of each new start and answers `relaunchStarts`.
class FakeElevation final : public os::Elevation {
public:
    os::ElevationState elevation = os::ElevationState::Elevated;
    bool relaunchStarts = true;
    std::vector<std::vector<std::wstring>> relaunches;

    os::ElevationState isElevated() const override { return elevation; }
    bool relaunchElevated(const std::vector<std::wstring>& arguments) override {
        relaunches.push_back(arguments);
        return relaunchStarts;
    }
};

class FakeProgramDataFolder final : public os::ProgramDataFolder {
public:
    explicit FakeProgramDataFolder(std::wstring folder) : m_folder(std::move(folder)) {}
    std::wstring path() const override { return m_folder; }

private:
    std::wstring m_folder;
};

// Creates the folders plainly (no access rules, no link checks) unless `refusal` is set, which every
// preparation then answers; records each request as base and parts.
class FakeFolderPreparer final : public os::FolderPreparer {
public:
    std::string refusal;
    std::vector<std::pair<std::wstring, std::vector<std::wstring>>> requests;

    os::PreparedFolder prepare(const std::wstring& base, const std::vector<std::wstring>& parts) override;
};

} // namespace orvo::test
