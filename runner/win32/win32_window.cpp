#include "win32_window.h"

#include <dwmapi.h>

#include "engine_api.h"

namespace hm::win32 {
namespace {

constexpr const wchar_t kWindowClassName[] = L"HOLLOWMERE_RUNNER_WINDOW";
constexpr const wchar_t kThemeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr const wchar_t kThemeValue[] = L"AppsUseLightTheme";
constexpr DWORD kUseImmersiveDarkMode = 20;
constexpr int kIconResource = 101;

int gLiveWindows = 0;
bool gClassRegistered = false;

int Scale(int source, double scale) { return static_cast<int>(source * scale); }

void EnableFullDpiSupportIfAvailable(HWND window) {
    HMODULE user32 = ::LoadLibraryA("User32.dll");
    if (!user32) return;
    using EnableNonClientDpiScaling = BOOL(__stdcall*)(HWND);
    auto enable = reinterpret_cast<EnableNonClientDpiScaling>(
        reinterpret_cast<void*>(::GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable) enable(window);
    ::FreeLibrary(user32);
}

void UnregisterWindowClass() {
    ::UnregisterClassW(kWindowClassName, nullptr);
    gClassRegistered = false;
}

}  // namespace

Win32Window::Win32Window() { ++gLiveWindows; }

Win32Window::~Win32Window() {
    --gLiveWindows;
    Destroy();
}

bool Win32Window::Open(const std::wstring& title, const Point& origin, const Size& size) {
    OnTeardown();
    Destroy();

    if (!gClassRegistered) {
        WNDCLASSW windowClass{};
        windowClass.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kWindowClassName;
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.hInstance = ::GetModuleHandle(nullptr);
        windowClass.hIcon = ::LoadIcon(windowClass.hInstance, MAKEINTRESOURCE(kIconResource));
        windowClass.lpfnWndProc = RouteWindowMessage;
        ::RegisterClassW(&windowClass);
        gClassRegistered = true;
    }

    const POINT target{static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
    HMONITOR monitor = ::MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    const double scale = GetDpiForMonitor(monitor) / 96.0;

    HWND window = ::CreateWindowW(kWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW,
                                  Scale(static_cast<int>(origin.x), scale), Scale(static_cast<int>(origin.y), scale),
                                  Scale(static_cast<int>(size.width), scale),
                                  Scale(static_cast<int>(size.height), scale), nullptr, nullptr,
                                  ::GetModuleHandle(nullptr), this);
    if (!window) return false;
    ApplyTitleBarTheme(window);
    return OnCreate();
}

void Win32Window::Reveal() { ::ShowWindow(window_, SW_SHOWNORMAL); }

LRESULT CALLBACK Win32Window::RouteWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCT*>(lparam);
        ::SetWindowLongPtr(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        EnableFullDpiSupportIfAvailable(window);
        static_cast<Win32Window*>(create->lpCreateParams)->window_ = window;
    } else if (Win32Window* that = FromHandle(window)) {
        return that->HandleMessage(window, message, wparam, lparam);
    }
    return ::DefWindowProc(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    switch (message) {
        case WM_DESTROY:
            window_ = nullptr;
            OnTeardown();
            if (gLiveWindows == 0) UnregisterWindowClass();
            if (quitWhenClosed_) ::PostQuitMessage(0);
            return 0;
        case WM_DPICHANGED: {
            auto* suggested = reinterpret_cast<RECT*>(lparam);
            ::SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                           suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_SIZE: {
            const RECT rect = GetClientArea();
            if (child_) {
                ::MoveWindow(child_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
            }
            return 0;
        }
        case WM_ACTIVATE:
            if (child_) ::SetFocus(child_);
            return 0;
        case WM_DWMCOLORIZATIONCOLORCHANGED:
            ApplyTitleBarTheme(hwnd);
            return 0;
    }
    return ::DefWindowProc(window_, message, wparam, lparam);
}

void Win32Window::Destroy() {
    OnTeardown();
    if (window_) {
        ::DestroyWindow(window_);
        window_ = nullptr;
    }
    if (gLiveWindows == 0 && gClassRegistered) UnregisterWindowClass();
}

Win32Window* Win32Window::FromHandle(HWND window) noexcept {
    return reinterpret_cast<Win32Window*>(::GetWindowLongPtr(window, GWLP_USERDATA));
}

void Win32Window::EmbedChild(HWND content) {
    child_ = content;
    const RECT frame = GetClientArea();
    ::SetParent(content, window_);
    ::MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
    ::SetFocus(child_);
}

RECT Win32Window::GetClientArea() const {
    RECT frame{};
    ::GetClientRect(window_, &frame);
    return frame;
}

void Win32Window::ApplyTitleBarTheme(HWND window) {
    DWORD light = 0;
    DWORD size = sizeof(light);
    const LSTATUS result =
        ::RegGetValueW(HKEY_CURRENT_USER, kThemeKey, kThemeValue, RRF_RT_REG_DWORD, nullptr, &light, &size);
    if (result != ERROR_SUCCESS) return;
    const BOOL dark = light == 0;
    ::DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &dark, sizeof(dark));
}

}  // namespace hm::win32
