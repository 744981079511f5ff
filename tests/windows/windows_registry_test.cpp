#include "os/windows/windows_registry.h"

#include "test_registry_tree.h"

#include <gtest/gtest.h>

namespace orvo::win {
namespace {

TEST(WindowsRegistry, ReadsStringValuesWithinTheGivenSize) {
    const test::TestRegistryTree tree(L"read");
    tree.create(L"", L"run", L"\"C:\\Program Files\\欧沃\\orvo.exe\" -min");
    tree.create(L"", L"fits", std::wstring(511, L'x')); // 1024 bytes with its zero
    tree.create(L"", L"over", std::wstring(512, L'x'));
    const wchar_t zeroInside[] = L"abc\0def";
    tree.setRaw(L"", L"zeroInside", REG_SZ, zeroInside, sizeof zeroInside);
    // Short text, long data: a query into the buffer fails whatever the first zero.
    std::wstring padded = L"abc";
    padded.append(600, L'\0');
    tree.setRaw(L"", L"padded", REG_SZ, padded.data(), static_cast<DWORD>(padded.size() * sizeof(wchar_t)));
    const DWORD number = 7;
    tree.setRaw(L"", L"number", REG_DWORD, &number, sizeof number);

    WindowsRegistry registry;
    const auto read = [&](const std::wstring& name, std::size_t maxBytes = 1024) {
        return registry.readString(RegistryHive::CurrentUser, tree.path(), name, maxBytes);
    };
    EXPECT_EQ(read(L"run"), L"\"C:\\Program Files\\欧沃\\orvo.exe\" -min");
    EXPECT_EQ(read(L"fits"), std::wstring(511, L'x'));
    EXPECT_EQ(read(L"over"), std::nullopt);
    EXPECT_EQ(read(L"over", 1026), std::wstring(512, L'x'));
    EXPECT_EQ(read(L"zeroInside"), L"abc");
    EXPECT_EQ(read(L"padded"), std::nullopt);
    EXPECT_EQ(read(L"number"), std::nullopt);
    EXPECT_EQ(read(L"missing"), std::nullopt);
    EXPECT_EQ(registry.readString(RegistryHive::CurrentUser, tree.path(L"gone"), L"run", 1024), std::nullopt);
    EXPECT_EQ(registry.readString(RegistryHive::LocalMachine, tree.path(), L"run", 1024), std::nullopt)
        << "the hive is the one asked for";
}

TEST(WindowsRegistry, WritesAndDeletesValuesWithTheWindowsStatus) {
    const test::TestRegistryTree tree(L"write");
    tree.create(L"");
    WindowsRegistry registry;
    const auto hive = RegistryHive::CurrentUser;

    EXPECT_TRUE(registry.writeString(hive, tree.path(), L"欧沃开黑", L"\"C:\\orvo.exe\" -min").ok());
    EXPECT_TRUE(registry.writeString(hive, tree.path(), L"欧沃开黑", L"\"D:\\orvo.exe\" -min").ok());
    EXPECT_EQ(registry.readString(hive, tree.path(), L"欧沃开黑", 1024), L"\"D:\\orvo.exe\" -min");
    EXPECT_EQ(registry.writeString(hive, tree.path(L"gone"), L"v", L"x").code,
              orvo::Registry::errorFileNotFound)
        << "values are written into existing keys only";

    EXPECT_TRUE(registry.deleteValue(hive, tree.path(), L"欧沃开黑").ok());
    EXPECT_EQ(registry.deleteValue(hive, tree.path(), L"欧沃开黑").code, orvo::Registry::errorFileNotFound);
    EXPECT_EQ(registry.deleteValue(hive, tree.path(L"gone"), L"v").code, orvo::Registry::errorFileNotFound);
}

TEST(WindowsRegistry, ListsSubkeysUpToTheCountAndDeletesWholeTrees) {
    const test::TestRegistryTree tree(L"list");
    for (const wchar_t* guid : {L"{A}", L"{B}", L"{C}"}) {
        tree.create(guid, L"ProfileName", L"网络");
    }
    tree.create(L"{B}\\inner", L"Description", L"网络");
    WindowsRegistry registry;
    const auto hive = RegistryHive::CurrentUser;

    const RegistrySubkeys all = registry.listSubkeys(hive, tree.path(), 4);
    EXPECT_EQ(all.openError, 0);
    EXPECT_EQ(all.enumError, 0);
    EXPECT_FALSE(all.truncated);
    EXPECT_EQ(all.names, (std::vector<std::wstring>{L"{A}", L"{B}", L"{C}"}));

    for (const std::size_t count : {std::size_t(2), std::size_t(3)}) {
        SCOPED_TRACE(count);
        const RegistrySubkeys some = registry.listSubkeys(hive, tree.path(), count);
        EXPECT_TRUE(some.truncated) << "stopped after the requested number of names";
        EXPECT_EQ(some.names.size(), count);
    }
    EXPECT_EQ(registry.listSubkeys(hive, tree.path(L"gone"), 4).openError, orvo::Registry::errorFileNotFound);

    EXPECT_TRUE(registry.canRead(hive, tree.path()));
    EXPECT_FALSE(registry.canRead(hive, tree.path(L"gone")));
    EXPECT_FALSE(registry.canRead(RegistryHive::LocalMachine, tree.path()));
    EXPECT_TRUE(
        registry.canRead(RegistryHive::LocalMachine, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"));

    EXPECT_TRUE(registry.deleteTree(hive, tree.path(L"{B}")).ok());
    EXPECT_FALSE(tree.exists(L"{B}"));
    EXPECT_TRUE(tree.exists(L"{A}"));
    EXPECT_EQ(registry.deleteTree(hive, tree.path(L"{B}")).code, orvo::Registry::errorFileNotFound);
}

TEST(WindowsRegistry, WithoutItsFunctionsFindsNothingAndAnswersTheMissingOnesCode) {
    const test::TestRegistryTree tree(L"unbound");
    tree.create(L"sub", L"v", L"x");
    struct {
        const char* what;
        Bound<win::Registry> binding;
        long code;
    } cases[] = {
        {"function missing", Bound<win::Registry>(FunctionLookupError("advapi32.dll", "RegDeleteTreeW")),
         127},
        {"library missing", Bound<win::Registry>(DllLoadError("advapi32.dll", "not found")), 126},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowsRegistry registry(std::move(c.binding));
        const auto hive = RegistryHive::CurrentUser;
        EXPECT_EQ(registry.readString(hive, tree.path(L"sub"), L"v", 1024), std::nullopt);
        EXPECT_EQ(registry.writeString(hive, tree.path(L"sub"), L"v", L"y").code, c.code);
        EXPECT_EQ(registry.deleteValue(hive, tree.path(L"sub"), L"v").code, c.code);
        EXPECT_EQ(registry.listSubkeys(hive, tree.path(), 4).openError, c.code);
        EXPECT_FALSE(registry.canRead(hive, tree.path()));
        EXPECT_EQ(registry.deleteTree(hive, tree.path(L"sub")).code, c.code);
        EXPECT_TRUE(tree.exists(L"sub"));
    }
}

} // namespace
} // namespace orvo::win
