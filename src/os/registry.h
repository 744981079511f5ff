#pragma once

// Plain C++ on purpose: the Windows implementation includes this header without Qt.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

enum class RegistryHive { CurrentUser, LocalMachine };

// A Win32 error code; 0 is success.
struct RegistryStatus {
    long code = 0;
    bool ok() const { return code == 0; }
};

struct RegistrySubkeys {
    long openError = 0;              // nonzero: the key could not be opened for reading
    long enumError = 0;              // nonzero: enumeration ended early with this code
    bool truncated = false;          // stopped after the requested number of names
    std::vector<std::wstring> names; // in enumeration order
};

struct RegistryInteger {
    long openError = 0;                 // nonzero: the key could not be opened for reading
    std::optional<std::uint32_t> value; // none when the value is missing, no REG_DWORD or unreadable
};

// The registry operations the client needs. Keys are paths below the hive; values are strings
// (REG_SZ). Reads open the key with read access (KEY_READ, 0x20019); writes and deletions of
// values open it with set-and-query access (0x20007). Every handle and buffer is released before
// a call returns, also on failure.
class Registry {
public:
    static constexpr long errorFileNotFound = 2;
    static constexpr long errorAccessDenied = 5;
    static constexpr long errorNotSupported = 50;

    virtual ~Registry() = default;

    // The text of a string value up to its first zero character, or none when the key cannot be
    // opened, the value is missing or not a string, or its data is longer than `maxBytes`.
    virtual std::optional<std::wstring> readString(RegistryHive hive, const std::wstring& key,
                                                   const std::wstring& value, std::size_t maxBytes) = 0;
    // Sets a string value; the data is stored as UTF-16 with its terminating zero.
    virtual RegistryStatus writeString(RegistryHive hive, const std::wstring& key, const std::wstring& value,
                                       const std::wstring& data) = 0;
    virtual RegistryStatus deleteValue(RegistryHive hive, const std::wstring& key,
                                       const std::wstring& value) = 0;
    // Subkey names (each read into a buffer of 256 characters), at most `maxCount`.
    virtual RegistrySubkeys listSubkeys(RegistryHive hive, const std::wstring& key, std::size_t maxCount) = 0;
    // A REG_DWORD value. The key is opened read-only, in the 64-bit view of the registry
    // (KEY_WOW64_64KEY), where the system keeps its settings.
    virtual RegistryInteger readInteger(RegistryHive hive, const std::wstring& key,
                                        const std::wstring& value) = 0;
    // Whether the key opens with read access.
    virtual bool canRead(RegistryHive hive, const std::wstring& key) = 0;
    // Deletes the key with all its subkeys and values.
    virtual RegistryStatus deleteTree(RegistryHive hive, const std::wstring& key) = 0;
};

// The current user's autostart programs.
inline constexpr wchar_t registryRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// One subkey per network Windows has seen, named by a GUID.
inline constexpr wchar_t registryNetworkProfilesKey[] =
    L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkList\\Profiles";

} // namespace orvo
