#include "window/win32_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "window/window_geometry.h"

namespace hm::runner {
namespace {
int gLiveWindows = 0;
}

// The native frame: tells its owner when the user closes it.
class Win32Window::Frame : public QWidget {
public:
    explicit Frame(Win32Window* owner) : owner_(owner) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        owner_->handleDestroyed();
    }
    void focusInEvent(QFocusEvent* event) override {
        QWidget::focusInEvent(event);
        if (owner_->child_) owner_->child_->setFocus();
    }

private:
    Win32Window* owner_;
};

Win32Window::Win32Window() { ++gLiveWindows; }

Win32Window::~Win32Window() {
    destroyWindow();
    --gLiveWindows;
}

int Win32Window::liveWindowCount() { return gLiveWindows; }

bool Win32Window::Open(const QString& title, Point origin, Size size) {
    OnTeardown();
    destroyWindow();

    // Qt positions windows in device-independent pixels and scales to the screen itself, so the
    // logical rectangle is what we hand over; the physical size is that times the ratio.
    QScreen* screen = QGuiApplication::screenAt(QPoint(origin.x, origin.y));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return false;

    auto* frame = new Frame(this);
    frame->setWindowTitle(title);
    frame->setGeometry(ScaleWindowRect(QPoint(origin.x, origin.y), QSize(size.width, size.height), 1.0));
    window_ = frame;
    ApplyTitleBarTheme();
    return OnCreate();
}

void Win32Window::Reveal() {
    if (window_) window_->showNormal();
}

void Win32Window::EmbedChild(QWidget* child) {
    if (!window_ || !child) return;
    child_ = child;
    child->setParent(window_);
    window_->layout()->addWidget(child);
    child->setFocus();
}

bool Win32Window::ApplyTitleBarTheme() { return false; }

void Win32Window::handleDestroyed() {
    OnTeardown();
    if (window_) {
        window_->hide();
        window_->deleteLater();
        window_ = nullptr;
    }
    if (quitWhenClosed_) QCoreApplication::exit(0);
}

void Win32Window::destroyWindow() {
    if (window_) {
        delete window_.data();
        window_ = nullptr;
    }
}

}  // namespace hm::runner
