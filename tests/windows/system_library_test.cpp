#include "os/windows/binding_error.h"
#include "os/windows/system_library.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace orvo::win {
namespace {

TEST(SystemLibrary, BindsAFunctionByNameAndNamesWhatIsMissing) {
    const SystemLibrary kernel32("kernel32.dll");
    const auto currentProcessId = kernel32.get<decltype(&::GetCurrentProcessId)>("GetCurrentProcessId");
    EXPECT_EQ(currentProcessId(), GetCurrentProcessId());

    try {
        kernel32.get<decltype(&::GetCurrentProcessId)>("OrvoNoSuchFunction");
        FAIL() << "no error";
    } catch (const FunctionLookupError& error) {
        EXPECT_STREQ(error.what(), "Failed to lookup function OrvoNoSuchFunction in kernel32.dll");
    }

    try {
        SystemLibrary missing("orvo_no_such_library.dll");
        FAIL() << "no error";
    } catch (const DllLoadError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Failed to load orvo_no_such_library.dll: ", 0), 0u)
            << error.what();
        EXPECT_GT(std::string(error.what()).size(),
                  std::string("Failed to load orvo_no_such_library.dll: ").size());
    }
}

} // namespace
} // namespace orvo::win
