#pragma once

#include <memory>

#include "engine_controller.h"
#include "engine_project.h"
#include "window/win32_window.h"

namespace hm::runner {

// The window that hosts the engine: creates the view controller, registers the plug-ins, embeds the
// engine's view and shows itself only once the application has drawn its first frame.
class EngineWindow : public Win32Window {
public:
    explicit EngineWindow(EngineProject project);
    ~EngineWindow() override;

    const QString& lastError() const { return lastError_; }
    Engine* engine() const { return controller_ ? controller_->engine() : nullptr; }

protected:
    bool OnCreate() override;
    void OnTeardown() override;

private:
    EngineProject project_;
    std::unique_ptr<EngineController> controller_;
    QString lastError_;
};

}  // namespace hm::runner
