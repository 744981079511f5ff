#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace orvo::win {

enum class RegistryRoot { CurrentUser, LocalMachine };

// The registry functions of advapi32, bound at run time, with a key handle that closes itself.
class Registry {
public:
    static constexpr unsigned long kReadAccess = 0x20019;     // KEY_READ
    static constexpr unsigned long kQuerySetAccess = 0x20007; // query, set and create values
    static constexpr unsigned long kView64 = 0x0100;          // KEY_WOW64_64KEY: the 64-bit view
    static constexpr long kNoMoreItems = 259;                 // ERROR_NO_MORE_ITEMS
    static constexpr std::size_t kSubKeyNameCapacity = 256;   // longest key name plus its zero

    class Key {
    public:
        Key(Key&& other) noexcept;
        Key& operator=(Key&& other) noexcept;
        Key(const Key&) = delete;
        Key& operator=(const Key&) = delete;
        ~Key();

        // The text of a REG_SZ or REG_EXPAND_SZ value up to its first zero (or the end of the data);
        // nothing when the value is missing, of another type or unreadable.
        std::optional<std::wstring> readString(const std::wstring& name) const;
        // The data of a REG_DWORD value; nothing when the value is missing, of another type or unreadable.
        std::optional<std::uint32_t> readDword(const std::wstring& name) const;
        // Whether a value of that name exists (of any type and size).
        bool hasValue(const std::wstring& name) const;
        // The size of a value's data in bytes; nothing when there is no such value.
        std::optional<std::size_t> valueSize(const std::wstring& name) const;
        // Writes a REG_SZ value with its terminating zero; the Windows status code.
        long writeString(const std::wstring& name, const std::wstring& text) const;
        long deleteValue(const std::wstring& name) const;
        // The name of the subkey at index; status 0, kNoMoreItems past the last, or another error code.
        std::wstring subKeyName(unsigned long index, long& status) const;

    private:
        friend class Registry;
        Key(const Registry* registry, void* handle) : registry_(registry), handle_(handle) {}
        void close();

        const Registry* registry_ = nullptr;
        void* handle_ = nullptr;
    };

    // Throws BindingError.
    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // The key at root\path, or nothing (status receives the Windows code when given).
    std::optional<Key> open(RegistryRoot root, const std::wstring& path, unsigned long access,
                            long* status = nullptr) const;
    // Deletes root\path with all its subkeys and values; the Windows status code.
    long deleteTree(RegistryRoot root, const std::wstring& path) const;

private:
    struct Api;
    std::unique_ptr<Api> api_;
};

} // namespace orvo::win
