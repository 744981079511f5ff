#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvo::win {

// Starts the running executable again with administrator rights through the shell's "runas" verb,
// which shows the system's consent prompt.
class ElevatedRelaunch {
public:
    // What the shell is asked to start: the parameters of ShellExecuteW.
    struct ShellRequest {
        std::wstring verb;
        std::wstring file;
        std::wstring parameters;
        std::wstring directory;
        int show = 0;
    };
    // Calls ShellExecuteW (tests record instead) and answers its result: above 32 means started.
    using ShellStart = std::function<std::intptr_t(const ShellRequest&)>;

    static constexpr const wchar_t* kVerb = L"runas";
    static constexpr int kShowNormal = 1; // SW_SHOWNORMAL

    // Binds ShellExecuteW of shell32. Throws BindingError.
    ElevatedRelaunch();
    explicit ElevatedRelaunch(ShellStart shellStart);
    ~ElevatedRelaunch();

    // One command line that a program's start-up splits back into exactly `arguments` (the rules of
    // CommandLineToArgvW and of the C runtime).
    static std::wstring commandLine(const std::vector<std::wstring>& arguments);

    // Starts currentExecutablePath() elevated, in the executable's own folder, with exactly
    // `arguments`. True when the shell started it; false when the path is unknown, the user refused
    // the prompt or the start failed.
    bool relaunch(const std::vector<std::wstring>& arguments) const;

private:
    struct Api;
    std::unique_ptr<Api> api_;
    ShellStart shellStart_;
};

} // namespace orvo::win
