#include "os/windows/registry_autostart.h"
#include "os/windows/text_conversion.h"

#include "test_registry_tree.h"

#include <gtest/gtest.h>
#include <vector>

namespace orvo::win {
namespace {

struct StoredValue {
    DWORD type = 0;
    std::vector<BYTE> data;
};

std::optional<StoredValue> readValue(const std::wstring& keyPath, const std::wstring& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    StoredValue value;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, &value.type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        value.data.resize(size);
        status = RegQueryValueExW(key, name.c_str(), nullptr, &value.type, value.data.data(), &size);
    }
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value;
}

std::wstring asText(const StoredValue& value) {
    return std::wstring(reinterpret_cast<const wchar_t*>(value.data.data()),
                        value.data.size() / sizeof(wchar_t));
}

TEST(RegistryAutostart, TheEntryIsNamedAfterTheProductUnderTheCurrentUsersRunKey) {
    EXPECT_EQ(wideToUtf8(RegistryAutostart::kValueName), "欧沃开黑");
    EXPECT_EQ(std::wstring(RegistryAutostart::kRunKeyPath),
              L"Software\\Microsoft\\Windows\\CurrentVersion\\Run");
    EXPECT_EQ(RegistryAutostart::commandFor(L"C:\\Program Files\\Orvo\\orvo.exe"),
              L"\"C:\\Program Files\\Orvo\\orvo.exe\" -min");
}

TEST(RegistryAutostart, WritesTheQuotedExecutableWithMinReadsItBackAndRemovesIt) {
    const test::TestRegistryTree tree(L"autostart");
    tree.create(L"Run");
    const RegistryAutostart autostart(tree.path(L"Run"));
    const std::wstring executable = L"C:\\Program Files\\Orvo Client\\orvo.exe";
    const std::wstring expected = L"\"C:\\Program Files\\Orvo Client\\orvo.exe\" -min";

    EXPECT_FALSE(autostart.isEnabled());
    ASSERT_TRUE(autostart.enable(executable));
    ASSERT_TRUE(autostart.enable(executable)) << "a second call rewrites the same data";

    const auto value = readValue(tree.path(L"Run"), RegistryAutostart::kValueName);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(value->data.size(), (expected.size() + 1) * sizeof(wchar_t))
        << "UTF-16 with its terminating zero";
    EXPECT_EQ(asText(*value), expected + L'\0');
    EXPECT_TRUE(autostart.isEnabled());

    EXPECT_TRUE(autostart.disable());
    EXPECT_FALSE(readValue(tree.path(L"Run"), RegistryAutostart::kValueName).has_value());
    EXPECT_FALSE(autostart.isEnabled());
    EXPECT_FALSE(autostart.disable()) << "nothing left to delete";
    EXPECT_TRUE(tree.exists(L"Run"));
}

TEST(RegistryAutostart, AnyExistingEntryCountsAsEnabledAndAMissingKeyAsDisabled) {
    const test::TestRegistryTree tree(L"autostart-read");
    tree.create(L"Run", RegistryAutostart::kValueName, L"\"D:\\elsewhere\\old.exe\" -min");
    EXPECT_TRUE(RegistryAutostart(tree.path(L"Run")).isEnabled()) << "another executable's path";

    const std::wstring longPath = L"\"C:\\" + std::wstring(700, L'x') + L"\\orvo.exe\" -min";
    tree.create(L"LongRun", RegistryAutostart::kValueName, longPath);
    EXPECT_TRUE(RegistryAutostart(tree.path(L"LongRun")).isEnabled()) << "data beyond 1024 bytes";

    const RegistryAutostart missing(tree.path(L"NoSuchKey"));
    EXPECT_FALSE(missing.isEnabled());
    EXPECT_FALSE(missing.enable(L"C:\\orvo.exe"));
    EXPECT_FALSE(tree.exists(L"NoSuchKey")) << "the Run key is never created";
}

} // namespace
} // namespace orvo::win
