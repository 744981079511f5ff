#pragma once

#include <cstdint>
#include <string>
#include <windows.h>

namespace orvo::win::test {

// A top-level window of the test process, created hidden and destroyed with the object.
class TestWindow {
public:
    explicit TestWindow(const std::wstring& title) {
        static const ATOM windowClass = [] {
            WNDCLASSW description{};
            description.lpfnWndProc = DefWindowProcW;
            description.hInstance = GetModuleHandleW(nullptr);
            description.lpszClassName = L"OrvoWindowsTestWindow";
            return RegisterClassW(&description);
        }();
        handle_ = CreateWindowExW(0, reinterpret_cast<LPCWSTR>(static_cast<std::uintptr_t>(windowClass)),
                                  title.c_str(), WS_OVERLAPPEDWINDOW, 10, 10, 200, 120, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    }
    ~TestWindow() {
        if (handle_) {
            DestroyWindow(handle_);
        }
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND hwnd() const { return handle_; }
    std::uintptr_t id() const { return reinterpret_cast<std::uintptr_t>(handle_); }

    void show(int mode = SW_SHOW) const {
        ShowWindow(handle_, mode);
        pump();
    }

    // Handles what Windows has queued for the test's windows.
    static void pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

private:
    HWND handle_ = nullptr;
};

} // namespace orvo::win::test
