#include "os/windows/elevated_relaunch.h"
#include "os/windows/windows_elevation.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

namespace orvo::win {
namespace {

// The running executable as the test finds it itself.
std::wstring ownExecutable() {
    wchar_t buffer[MAX_PATH * 4] = {};
    const DWORD length = GetModuleFileNameW(nullptr, buffer, static_cast<DWORD>(std::size(buffer)));
    return std::wstring(buffer, length);
}

// How a started program's C runtime splits its command line.
std::vector<std::wstring> split(const std::wstring& commandLine) {
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(commandLine.c_str(), &count);
    std::vector<std::wstring> out(words, words + count);
    LocalFree(words);
    return out;
}

TEST(ElevatedRelaunch, StartsTheModulesOwnFileWithTheRunasVerbInItsFolder) {
    std::vector<ElevatedRelaunch::ShellRequest> requests;
    const ElevatedRelaunch relaunch([&](const ElevatedRelaunch::ShellRequest& request) -> std::intptr_t {
        requests.push_back(request);
        return 42;
    });
    EXPECT_TRUE(relaunch.relaunch({L"-min", L"--room", L"房间 1"}));

    ASSERT_EQ(requests.size(), 1u);
    const std::wstring exe = ownExecutable();
    EXPECT_EQ(requests[0].verb, L"runas");
    EXPECT_EQ(requests[0].file, exe);
    EXPECT_EQ(requests[0].directory, exe.substr(0, exe.find_last_of(L'\\')));
    EXPECT_EQ(requests[0].show, SW_SHOWNORMAL);
    EXPECT_EQ(split(L"orvo.exe " + requests[0].parameters),
              (std::vector<std::wstring>{L"orvo.exe", L"-min", L"--room", L"房间 1"}));

    // The shell answers 32 or less when the user declines the prompt (SE_ERR_ACCESSDENIED) or the
    // start fails.
    const ElevatedRelaunch declined([](const ElevatedRelaunch::ShellRequest&) -> std::intptr_t { return 5; });
    EXPECT_FALSE(declined.relaunch({}));
}

TEST(ElevatedRelaunch, QuotesEachArgumentSoThatItIsReadBackUnchanged) {
    const std::vector<std::wstring> arguments = {
        L"plain",   L"with space", L"",       L"quote\"inside", L"trailing\\", L"C:\\Program Files\\",
        L"\\\\\"x", L"tab\there",  L"a\\\\b", L"-min",          L"\"",         L"欧沃 开黑",
    };
    for (const auto& argument : arguments) {
        SCOPED_TRACE(testing::PrintToString(argument));
        const auto read = split(L"orvo.exe " + ElevatedRelaunch::commandLine({argument, L"next"}));
        EXPECT_EQ(read, (std::vector<std::wstring>{L"orvo.exe", argument, L"next"}));
    }
    EXPECT_EQ(ElevatedRelaunch::commandLine({}), L"");
    EXPECT_EQ(ElevatedRelaunch::commandLine({L"-min", L"a b"}), L"-min \"a b\"");
}

TEST(WindowsElevation, ReadsTheTokenAndWithoutItsFunctionsIsNeitherElevatedNorRelaunched) {
    EXPECT_EQ(WindowsElevation().isElevated() == os::ElevationState::Elevated, IsUserAnAdmin() != FALSE);

    const FunctionLookupError missing("shell32.dll", "ShellExecuteW");
    WindowsElevation unbound{Bound<ElevationCheck>(missing), Bound<ElevatedRelaunch>(missing)};
    EXPECT_EQ(unbound.isElevated(), os::ElevationState::NotElevated);
    EXPECT_FALSE(unbound.relaunchElevated({L"-min"}));

    int calls = 0;
    WindowsElevation recorded{Bound<ElevationCheck>(),
                              Bound<ElevatedRelaunch>(std::make_unique<ElevatedRelaunch>(
                                  [&](const ElevatedRelaunch::ShellRequest&) -> std::intptr_t {
                                      ++calls;
                                      return 33;
                                  }))};
    EXPECT_TRUE(recorded.relaunchElevated({}));
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace orvo::win
