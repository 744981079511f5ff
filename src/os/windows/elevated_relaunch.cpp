#include "os/windows/elevated_relaunch.h"

#include "os/windows/system_library.h"
#include "os/windows/system_paths.h"

#include <windows.h>

#include <shellapi.h>

namespace orvo::win {

struct ElevatedRelaunch::Api {
    SystemLibrary shell32{"shell32.dll"};
    ORVO_WIN_BIND(shell32, ShellExecuteW);
};

namespace {

const wchar_t* orNull(const std::wstring& text) {
    return text.empty() ? nullptr : text.c_str();
}

// One argument as CommandLineToArgvW reads it back: quoted when it is empty or holds a blank or a
// quote; inside quotes a quote takes a backslash, and backslashes before a quote or the closing
// quote are doubled.
std::wstring quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            out.append(backslashes * 2 + 1, L'\\');
        } else {
            out.append(backslashes, L'\\');
        }
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    out += L'"';
    return out;
}

} // namespace

ElevatedRelaunch::ElevatedRelaunch() : api_(std::make_unique<Api>()) {
    const Api* api = api_.get();
    shellStart_ = [api](const ShellRequest& request) {
        const HINSTANCE result =
            api->ShellExecuteW(nullptr, orNull(request.verb), request.file.c_str(),
                               orNull(request.parameters), orNull(request.directory), request.show);
        return reinterpret_cast<std::intptr_t>(result);
    };
}

ElevatedRelaunch::ElevatedRelaunch(ShellStart shellStart) : shellStart_(std::move(shellStart)) {}

ElevatedRelaunch::~ElevatedRelaunch() = default;

std::wstring ElevatedRelaunch::commandLine(const std::vector<std::wstring>& arguments) {
    std::wstring line;
    for (const std::wstring& argument : arguments) {
        if (!line.empty()) {
            line += L' ';
        }
        line += quoted(argument);
    }
    return line;
}

bool ElevatedRelaunch::relaunch(const std::vector<std::wstring>& arguments) const {
    const std::wstring executable = currentExecutablePath();
    const auto slash = executable.find_last_of(L"\\/");
    if (slash == std::wstring::npos || slash == 0) {
        return false;
    }
    ShellRequest request;
    request.verb = kVerb;
    request.file = executable;
    request.parameters = commandLine(arguments);
    // Its own folder, not the working folder this process happens to have ("C:\\" for a drive's
    // root, as "C:" alone names the drive's working folder).
    request.directory = executable.substr(0, slash);
    if (request.directory.back() == L':') {
        request.directory += L'\\';
    }
    request.show = kShowNormal;
    return shellStart_(request) > 32;
}

} // namespace orvo::win
