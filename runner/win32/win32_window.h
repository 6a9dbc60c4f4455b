#pragma once

#include <windows.h>

#include <string>

namespace hm::win32 {

// A top-level window scaled to its monitor's DPI, with a dark title bar when Windows apps use the dark
// theme; keeps one child filling its client area and ends the message loop when destroyed.
class Win32Window {
public:
    struct Point {
        unsigned int x;
        unsigned int y;
    };
    struct Size {
        unsigned int width;
        unsigned int height;
    };

    Win32Window();
    virtual ~Win32Window();

    bool Open(const std::wstring& title, const Point& origin, const Size& size);
    void Reveal();
    void EmbedChild(HWND content);
    HWND GetHandle() const { return window_; }
    void SetQuitWhenClosed(bool quit) { quitWhenClosed_ = quit; }
    RECT GetClientArea() const;

protected:
    virtual LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    virtual bool OnCreate() { return true; }
    virtual void OnTeardown() {}

private:
    friend class WindowClassRegistrar;

    static LRESULT CALLBACK RouteWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept;
    static Win32Window* FromHandle(HWND window) noexcept;
    static void ApplyTitleBarTheme(HWND window);
    void Destroy();

    bool quitWhenClosed_ = false;
    HWND window_ = nullptr;
    HWND child_ = nullptr;
};

}  // namespace hm::win32
