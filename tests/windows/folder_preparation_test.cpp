#include "os/windows/folder_preparation.h"
#include "os/windows/text_conversion.h"
#include "os/windows/windows_folder_preparer.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>
#include <winioctl.h>

namespace orvo::win {
namespace {

std::wstring workingFolder() {
    wchar_t buffer[MAX_PATH] = {};
    return std::wstring(buffer, GetCurrentDirectoryW(MAX_PATH, buffer));
}

// Deletes a tree without following its links: a link is removed, never what it points to.
void removeTree(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return;
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW(path.c_str());
        return;
    }
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        WIN32_FIND_DATAW entry{};
        const HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &entry);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = entry.cFileName;
                if (name != L"." && name != L"..") {
                    removeTree(path + L"\\" + name);
                }
            } while (FindNextFileW(find, &entry));
            FindClose(find);
        }
    }
    RemoveDirectoryW(path.c_str());
}

bool makeFolder(const std::wstring& path) {
    return CreateDirectoryW(path.c_str(), nullptr) != FALSE;
}

// A junction (a mount-point reparse point) at `link` to the folder `target`.
bool makeJunction(const std::wstring& link, const std::wstring& target) {
    if (!makeFolder(link)) {
        return false;
    }
    const HANDLE handle = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        RemoveDirectoryW(link.c_str());
        return false;
    }
    const std::wstring substitute = L"\\??\\" + target;
    const USHORT substituteBytes = static_cast<USHORT>(substitute.size() * sizeof(wchar_t));
    const USHORT printBytes = static_cast<USHORT>(target.size() * sizeof(wchar_t));
    // REPARSE_DATA_BUFFER of a mount point: tag, sizes, then both names with their zeros.
    std::vector<BYTE> buffer(8 + 8 + substituteBytes + 2 + printBytes + 2);
    auto* header = reinterpret_cast<DWORD*>(buffer.data());
    header[0] = IO_REPARSE_TAG_MOUNT_POINT;
    reinterpret_cast<USHORT*>(buffer.data())[2] = static_cast<USHORT>(buffer.size() - 8);
    auto* names = reinterpret_cast<USHORT*>(buffer.data() + 8);
    names[0] = 0;
    names[1] = substituteBytes;
    names[2] = static_cast<USHORT>(substituteBytes + 2);
    names[3] = printBytes;
    std::memcpy(buffer.data() + 16, substitute.data(), substituteBytes);
    std::memcpy(buffer.data() + 16 + substituteBytes + 2, target.data(), printBytes);
    DWORD returned = 0;
    const BOOL set = DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, buffer.data(),
                                     static_cast<DWORD>(buffer.size()), nullptr, 0, &returned, nullptr);
    CloseHandle(handle);
    if (!set || !(GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT)) {
        RemoveDirectoryW(link.c_str());
        return false;
    }
    return true;
}

bool makeSymbolicLink(const std::wstring& link, const std::wstring& target) {
    constexpr DWORD kUnprivileged = 0x2; // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    if (!CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY | kUnprivileged)) {
        return false;
    }
    const DWORD attributes = GetFileAttributesW(link.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

class FolderPreparationTest : public ::testing::Test {
protected:
    FolderPreparationTest()
        : base(workingFolder() + L"\\folder-preparation-" + std::to_wstring(GetCurrentProcessId())),
          elsewhere(base + L"-elsewhere") {
        removeTree(base);
        removeTree(elsewhere);
        makeFolder(base);
        makeFolder(elsewhere);
        const HANDLE file = CreateFileW((elsewhere + L"\\precious").c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, 0, nullptr);
        CloseHandle(file);
    }
    ~FolderPreparationTest() override {
        removeTree(base);
        removeTree(elsewhere);
    }

    os::PreparedFolder prepare() { return preparer.prepare(base, {L"ZeroTier", L"One"}); }
    void expectRefused(const os::PreparedFolder& result, const char* text) {
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(result.path.empty());
        EXPECT_EQ(result.error.rfind(text, 0), 0u) << result.error;
        EXPECT_NE(GetFileAttributesW((elsewhere + L"\\precious").c_str()), INVALID_FILE_ATTRIBUTES);
    }

    const std::wstring base;
    const std::wstring elsewhere;
    WindowsFolderPreparer preparer;
};

// Protected from inheritance, and full access for the system and the administrators only.
void expectAdministratorsOnly(PSECURITY_DESCRIPTOR descriptor) {
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ASSERT_TRUE(GetSecurityDescriptorControl(descriptor, &control, &revision));
    EXPECT_TRUE(control & SE_DACL_PROTECTED) << "nothing inherited from the parent";
    BOOL present = FALSE;
    BOOL defaulted = FALSE;
    PACL dacl = nullptr;
    ASSERT_TRUE(GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted));
    ASSERT_TRUE(present && dacl);
    std::vector<bool> granted;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        ACCESS_ALLOWED_ACE* ace = nullptr;
        ASSERT_TRUE(GetAce(dacl, i, reinterpret_cast<void**>(&ace)));
        EXPECT_EQ(ace->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
        EXPECT_EQ(ace->Header.AceFlags & (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE),
                  OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE)
            << "and the same for everything made inside";
        EXPECT_EQ(ace->Mask & FILE_ALL_ACCESS, static_cast<DWORD>(FILE_ALL_ACCESS));
        const PSID sid = &ace->SidStart;
        granted.push_back(IsWellKnownSid(sid, WinLocalSystemSid) ||
                          IsWellKnownSid(sid, WinBuiltinAdministratorsSid));
    }
    EXPECT_EQ(granted, std::vector<bool>(2, true)) << "the system and the administrators, nobody else";
}

// The access list a folder was given, as the system keeps it; none when it cannot be read.
PSECURITY_DESCRIPTOR storedDescriptor(const std::wstring& folder) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(folder.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                              nullptr, nullptr, &descriptor) != ERROR_SUCCESS) {
        return nullptr;
    }
    return descriptor;
}

// Whether this file system keeps the access list a folder is created with (Wine needs extended
// attributes for that): a control folder made by the test itself, protected, is read back.
bool keepsAccessLists(const std::wstring& folder) {
    PSECURITY_DESCRIPTOR given = nullptr;
    ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;SY)", SDDL_REVISION_1, &given,
                                                         nullptr);
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), given, FALSE};
    CreateDirectoryW(folder.c_str(), &security);
    LocalFree(given);
    const PSECURITY_DESCRIPTOR stored = storedDescriptor(folder);
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    const bool kept =
        stored && GetSecurityDescriptorControl(stored, &control, &revision) && (control & SE_DACL_PROTECTED);
    LocalFree(stored);
    RemoveDirectoryW(folder.c_str());
    return kept;
}

TEST(FolderPreparation, NewFoldersAreForTheSystemAndTheAdministratorsOnly) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(FolderPreparation::kAdministratorsOnly,
                                                                     SDDL_REVISION_1, &descriptor, nullptr));
    expectAdministratorsOnly(descriptor);
    LocalFree(descriptor);
}

TEST_F(FolderPreparationTest, CreatesMissingFoldersWithThatAccessList) {
    const os::PreparedFolder made = prepare();
    ASSERT_TRUE(made.ok()) << made.error;
    EXPECT_EQ(made.path, base + L"\\ZeroTier\\One");
    EXPECT_TRUE(GetFileAttributesW(made.path.c_str()) & FILE_ATTRIBUTE_DIRECTORY);

    if (keepsAccessLists(base + L"\\control")) {
        for (const std::wstring& folder : {base + L"\\ZeroTier", made.path}) {
            SCOPED_TRACE(wideToUtf8(folder));
            const PSECURITY_DESCRIPTOR stored = storedDescriptor(folder);
            ASSERT_NE(stored, nullptr);
            expectAdministratorsOnly(stored);
            LocalFree(stored);
        }
    } else {
        std::printf("note: this file system keeps no access lists under Wine; the list new folders get is "
                    "checked as a descriptor only\n");
    }

    // Prepared again with what the node keeps inside: the same folder.
    makeFolder(made.path + L"\\networks.d");
    const os::PreparedFolder again = prepare();
    EXPECT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(again.path, made.path);
}

// Wine cannot make links itself, but shows the Unix symbolic links of its drives as reparse points;
// scripts/checks/30-windows-wine plants some in the working folder.
TEST(FolderPreparation, RefusesUnixLinksThatWineShowsAsReparsePoints) {
    const std::wstring fixtures = workingFolder() + L"\\link-fixtures";
    if (GetFileAttributesW((fixtures + L"\\outside\\precious").c_str()) == INVALID_FILE_ATTRIBUTES) {
        GTEST_SKIP() << "no planted links: run through scripts/checks/30-windows-wine";
    }
    WindowsFolderPreparer preparer;
    const struct {
        const char* what;
        std::wstring base;
        const char* refused;
    } cases[] = {
        {"a link for a folder on the way", fixtures + L"\\on-the-way", "数据目录是链接"},
        {"a link inside", fixtures + L"\\inside", "数据目录中含有链接"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const os::PreparedFolder result = preparer.prepare(c.base, {L"ZeroTier", L"One"});
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.error.rfind(c.refused, 0), 0u) << result.error;
    }
    EXPECT_NE(GetFileAttributesW((fixtures + L"\\outside\\precious").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW((fixtures + L"\\outside\\One").c_str()), INVALID_FILE_ATTRIBUTES)
        << "nothing was made beyond the link";
}

TEST_F(FolderPreparationTest, RefusesJunctionsAndSymbolicLinksOnTheWayOrInside) {
    const struct {
        const char* kind;
        bool (*make)(const std::wstring& link, const std::wstring& target);
    } links[] = {{"junction", makeJunction}, {"symbolic link", makeSymbolicLink}};
    int made = 0;
    for (const auto& link : links) {
        SCOPED_TRACE(link.kind);
        removeTree(base + L"\\ZeroTier");
        if (!link.make(base + L"\\ZeroTier", elsewhere)) {
            std::printf("note: Wine cannot make a %s here; refusing one is not exercised\n", link.kind);
            continue;
        }
        ++made;
        expectRefused(prepare(), "数据目录是链接");
        removeTree(base + L"\\ZeroTier");

        makeFolder(base + L"\\ZeroTier");
        makeFolder(base + L"\\ZeroTier\\One");
        makeFolder(base + L"\\ZeroTier\\One\\peers.d");
        ASSERT_TRUE(link.make(base + L"\\ZeroTier\\One\\peers.d\\deep", elsewhere));
        expectRefused(prepare(), "数据目录中含有链接");
    }
    if (made == 0) {
        GTEST_SKIP() << "Wine makes neither junctions nor symbolic links here";
    }
}

TEST_F(FolderPreparationTest, RefusesAFileOnTheWayBadNamesAndAMissingBase) {
    const HANDLE file =
        CreateFileW((base + L"\\ZeroTier").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(file);
    expectRefused(prepare(), "数据目录的位置被文件占用");

    for (const wchar_t* bad : {L"..", L".", L"", L"a\\b", L"a/b", L"C:", L"name.", L"name ", L"a:stream"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(bad)));
        expectRefused(preparer.prepare(base, {L"Fresh", bad}), "无效的目录名");
        EXPECT_EQ(GetFileAttributesW((base + L"\\Fresh").c_str()), INVALID_FILE_ATTRIBUTES)
            << "checked before anything is made";
    }
    expectRefused(preparer.prepare(base + L"\\gone", {L"ZeroTier"}), "系统数据目录不存在");

    WindowsFolderPreparer unbound{Bound<FolderPreparation>(DllLoadError("advapi32.dll", "not found"))};
    expectRefused(unbound.prepare(base, {L"Fresh"}), "无法使用系统的访问控制");
}

} // namespace
} // namespace orvo::win
