#include "window/engine_window.h"

#include <QTimer>
#include <cstdio>

#include "plugins/attach_plugins.h"
#include "runner_program.h"

namespace hm::runner {

EngineWindow::EngineWindow(EngineProject project) : project_(std::move(project)) {}

EngineWindow::~EngineWindow() { controller_.reset(); }

bool EngineWindow::OnCreate() {
    if (!Win32Window::OnCreate()) return false;
    const QSize client = handle()->size();
    controller_ = std::make_unique<EngineController>(project_, client.width(), client.height());
    if (!controller_->engine() || !controller_->view()) {
        lastError_ = controller_->error();
        controller_.reset();
        return false;
    }
    Engine* engine = controller_->engine();
    AttachPlugins(engine->registry());
    EmbedChild(controller_->view());
    engine->setNextFrameCallback([this] {
        Reveal();
        if (qEnvironmentVariableIsSet("HM_STARTUP_TIMING")) {
            std::fprintf(stderr, "⏱ [Startup] First frame after %lld ms\n",
                         static_cast<long long>(MillisecondsSinceProcessStart()));
            std::fflush(stderr);
        }
    });
    engine->forceRedraw();
    // The engine runs the application's entry point from the event loop, after the plug-ins exist.
    QTimer::singleShot(0, handle(), [engine] { engine->run(); });
    return true;
}

void EngineWindow::OnTeardown() { controller_.reset(); }

}  // namespace hm::runner
