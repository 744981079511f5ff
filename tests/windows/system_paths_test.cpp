#include "os/windows/system_paths.h"
#include "os/windows/windows_program_data_folder.h"
#include "os/windows/windows_system_folder.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace orvo::win {
namespace {

bool isFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isAbsolute(const std::wstring& path) {
    return path.size() > 3 && path[1] == L':' && path[2] == L'\\';
}

std::wstring workingFolder() {
    wchar_t buffer[MAX_PATH] = {};
    return std::wstring(buffer, GetCurrentDirectoryW(MAX_PATH, buffer));
}

// A file of that name in the working folder for the test's duration.
class PlantedFile {
public:
    explicit PlantedFile(const std::wstring& name) : path_(workingFolder() + L"\\" + name) {
        const HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        CloseHandle(file);
    }
    ~PlantedFile() { DeleteFileW(path_.c_str()); }
    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
};

TEST(SystemPaths, TheSystemProgramsComeFromTheFolderWindowsReportsOnly) {
    const std::wstring system = systemDirectory();
    ASSERT_TRUE(isAbsolute(system)) << "from GetSystemDirectoryW";
    EXPECT_TRUE(isFolder(system));

    const PlantedFile planted(L"tasklist.exe");
    const PlantedFile plantedPing(L"ping.exe");
    // An ordinary user can set the environment an elevated client inherits.
    const std::wstring root = workingFolder();
    SetEnvironmentVariableW(L"SystemRoot", root.c_str());
    const WindowsSystemFolder folder;
    for (const wchar_t* name : {L"tasklist", L"taskkill", L"netsh", L"netstat", L"ping"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        const std::wstring path = folder.programPath(name);
        EXPECT_EQ(path, system + L"\\" + name + L".exe");
        EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES) << "Wine's prefix has it";
    }
    SetEnvironmentVariableW(L"SystemRoot", L"C:\\windows");
    EXPECT_NE(folder.programPath(L"tasklist"), planted.path());
    EXPECT_EQ(folder.programPath(L"ping.exe"), system + L"\\ping.exe");

    for (const wchar_t* notBare :
         {L"", L"..\\tasklist", L".\\tasklist", L"sub/tasklist", L"C:tasklist", L"."}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(notBare)));
        EXPECT_EQ(folder.programPath(notBare), L"");
    }
}

TEST(SystemPaths, KnowTheRunningExecutable) {
    const std::wstring path = currentExecutablePath();
    ASSERT_GT(path.size(), 4u);
    EXPECT_TRUE(isAbsolute(path));
    EXPECT_EQ(path.substr(path.size() - 4), L".exe");
    EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(WindowsProgramDataFolder, IsTheShellsAbsoluteExistingFolder) {
    const std::wstring path = WindowsProgramDataFolder().path();
    EXPECT_TRUE(isAbsolute(path)) << testing::PrintToString(path);
    EXPECT_TRUE(isFolder(path));

    EXPECT_EQ(WindowsProgramDataFolder(Bound<KnownFolders>(DllLoadError("shell32.dll", "not found"))).path(),
              L"");
}

} // namespace
} // namespace orvo::win
