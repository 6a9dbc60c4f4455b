#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

namespace hm::runner {

// The runner's one top-level window. This is the Qt implementation of the small window interface that
// runner/win32 implements with the Windows API: open scaled to the screen, keep one child filling the
// client area and focused, follow the desktop's light/dark setting where the platform lets us, and end
// the event loop when the window is closed.
class Win32Window {
public:
    struct Point {
        int x = 0;
        int y = 0;
    };
    struct Size {
        int width = 0;
        int height = 0;
    };

    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window hidden at the scaled origin and size; true when it exists and OnCreate succeeded.
    bool Open(const QString& title, Point origin, Size size);
    void Reveal();
    void EmbedChild(QWidget* child);
    // Dark or light title bar by the desktop setting; false where the platform gives the window manager
    // that choice (every Linux desktop).
    bool ApplyTitleBarTheme();

    void setQuitWhenClosed(bool quit) { quitWhenClosed_ = quit; }
    bool quitWhenClosed() const { return quitWhenClosed_; }
    QWidget* handle() const { return window_; }

    static int liveWindowCount();

protected:
    virtual bool OnCreate() { return true; }
    virtual void OnTeardown() {}

private:
    class Frame;
    void handleDestroyed();
    void destroyWindow();

    QPointer<QWidget> window_;
    QPointer<QWidget> child_;
    bool quitWhenClosed_ = false;
};

}  // namespace hm::runner
