// The shell's record of a virtual file, read back with the Win32 structure.
#include "os/windows/virtual_file_record.h"

#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace orvo::win;

namespace {

FILEGROUPDESCRIPTORW readBack(const std::vector<std::uint8_t>& record) {
    FILEGROUPDESCRIPTORW group;
    EXPECT_EQ(record.size(), sizeof group);
    std::memcpy(&group, record.data(), sizeof group);
    return group;
}

TEST(VirtualFileRecordTest, OneFileWithItsNameAndSize) {
    const FILEGROUPDESCRIPTORW group = readBack(fileGroupDescriptor(L"服务器日志.txt", 0x123456789ull));
    EXPECT_EQ(group.cItems, 1u);
    const FILEDESCRIPTORW& file = group.fgd[0];
    EXPECT_TRUE(file.dwFlags & FD_FILESIZE);
    EXPECT_EQ(file.nFileSizeHigh, 0x1u);
    EXPECT_EQ(file.nFileSizeLow, 0x23456789u);
    EXPECT_EQ(std::wstring(file.cFileName), L"服务器日志.txt");
}

TEST(VirtualFileRecordTest, NamesBecomeWindowsFileNames) {
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"a<b>:c\"d|e?f*g\\h.txt", L"a_b__c_d_e_f_g_h.txt"},
        {std::wstring(L"tab\there", 8), L"tab_here"},
        {L"trailing. . ", L"trailing"},
        {L"...", L"_"},
        {L"", L"_"},
    };
    for (const auto& [name, shown] : cases) {
        EXPECT_EQ(virtualFileName(name), shown);
        EXPECT_EQ(std::wstring(readBack(fileGroupDescriptor(name, 1)).fgd[0].cFileName), shown);
    }
    const std::wstring longName(400, L'名');
    const FILEGROUPDESCRIPTORW group = readBack(fileGroupDescriptor(longName, 5));
    EXPECT_EQ(std::wstring(group.fgd[0].cFileName), std::wstring(MAX_PATH - 1, L'名'));
}

} // namespace
