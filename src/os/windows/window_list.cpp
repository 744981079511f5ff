#include "os/windows/window_list.h"

#include "os/windows/system_library.h"
#include "os/windows/text_conversion.h"

#include <algorithm>
#include <windows.h>

namespace orvo::win {

struct WindowList::Api {
    SystemLibrary user32{"user32.dll"};
    ORVO_WIN_BIND(user32, EnumWindows);
    ORVO_WIN_BIND(user32, GetWindowThreadProcessId);
    ORVO_WIN_BIND(user32, GetWindowTextW);
    ORVO_WIN_BIND(user32, IsWindowVisible);

    std::string titleOf(HWND window) const {
        wchar_t buffer[kTitleCapacity] = {};
        const int length = GetWindowTextW(window, buffer, kTitleCapacity);
        if (length <= 0) {
            return {};
        }
        std::wstring_view text(buffer, static_cast<std::size_t>(std::min(length, kTitleCapacity - 1)));
        if (const auto zero = text.find(L'\0'); zero != std::wstring_view::npos) {
            text = text.substr(0, zero);
        }
        return wideToUtf8(text);
    }

    // The enumeration state travels in the callback's parameter, so nothing is shared between calls.
    struct Collection {
        const Api* api;
        std::vector<WindowInfo>* windows;
    };

    static BOOL CALLBACK collect(HWND window, LPARAM parameter) {
        auto& collection = *reinterpret_cast<Collection*>(parameter);
        DWORD processId = 0;
        collection.api->GetWindowThreadProcessId(window, &processId);
        collection.windows->push_back({reinterpret_cast<std::uintptr_t>(window), processId,
                                       collection.api->titleOf(window),
                                       collection.api->IsWindowVisible(window) == TRUE});
        return TRUE; // always go on over every top-level window
    }
};

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

WindowList::WindowList() : api_(std::make_unique<Api>()) {}

WindowList::~WindowList() = default;

std::vector<WindowInfo> WindowList::topLevelWindows() const {
    std::vector<WindowInfo> windows;
    Api::Collection collection{api_.get(), &windows};
    if (!api_->EnumWindows(&Api::collect, reinterpret_cast<LPARAM>(&collection))) {
        return {};
    }
    return windows;
}

std::unordered_map<std::uint32_t, std::vector<std::string>> WindowList::titlesByProcess() const {
    std::unordered_map<std::uint32_t, std::vector<std::string>> titles;
    for (auto& window : topLevelWindows()) {
        if (!isShownTitle(window.title)) {
            continue;
        }
        auto& list = titles[window.processId];
        if (std::find(list.begin(), list.end(), window.title) == list.end()) {
            list.push_back(std::move(window.title));
        }
    }
    return titles;
}

std::vector<std::string> WindowList::titlesOf(std::uint32_t processId) const {
    auto all = titlesByProcess();
    const auto found = all.find(processId);
    return found == all.end() ? std::vector<std::string>() : std::move(found->second);
}

std::string WindowList::title(std::uintptr_t window) const {
    return api_->titleOf(reinterpret_cast<HWND>(window));
}

bool WindowList::isVisible(std::uintptr_t window) const {
    return api_->IsWindowVisible(reinterpret_cast<HWND>(window)) == TRUE;
}

bool WindowList::isShownTitle(std::string_view title) {
    return !title.empty() && title != "Default IME" && title != "MSCTFIME UI" && !startsWith(title, "IME") &&
           !startsWith(title, "Microsoft");
}

} // namespace orvo::win
