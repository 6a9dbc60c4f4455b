#include "engine_window.h"

namespace hm::win32 {

EngineWindow::EngineWindow(const EngineProjectDesc& project) : project_(project) {}

EngineWindow::~EngineWindow() { controller_.reset(); }

bool EngineWindow::OnCreate() {
    if (!Win32Window::OnCreate()) return false;
    const RECT frame = GetClientArea();
    controller_ = CreateViewController(frame.right - frame.left, frame.bottom - frame.top, project_);
    if (!controller_ || !controller_->engine() || !controller_->viewWindow()) return false;
    AttachPlugins(controller_->engine());
    EmbedChild(controller_->viewWindow());
    controller_->engine()->SetNextFrameCallback([](void* context) { static_cast<EngineWindow*>(context)->Reveal(); },
                                                this);
    // A first frame finished before the callback was set would otherwise leave the window hidden.
    controller_->ForceRedraw();
    return true;
}

void EngineWindow::OnTeardown() { controller_.reset(); }

LRESULT EngineWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
    if (controller_) {
        if (auto result = controller_->HandleTopLevelWindowProc(window, message, wparam, lparam)) return *result;
    }
    if (message == WM_FONTCHANGE && controller_) controller_->engine()->ReloadSystemFonts();
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}

void AttachPlugins(Engine* engine) {
    for (const PluginRegistration& plugin : PlatformPluginRegistrations()) {
        PluginRegistrar* registrar = engine->GetRegistrarForPlugin(plugin.registrarName);
        if (plugin.registerWith) plugin.registerWith(registrar);
    }
}

}  // namespace hm::win32
