#pragma once

#include <memory>

#include "engine_api.h"
#include "win32_window.h"

namespace hm::win32 {

// The window that hosts the engine: creates the view controller, registers the plug-ins, embeds the
// engine's view and shows itself on the engine's first frame.
class EngineWindow : public Win32Window {
public:
    explicit EngineWindow(const EngineProjectDesc& project);
    ~EngineWindow() override;

protected:
    bool OnCreate() override;
    void OnTeardown() override;
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;

private:
    EngineProjectDesc project_;
    std::unique_ptr<ViewController> controller_;
};

// Registers every platform plug-in, in the fixed order, with the engine.
void AttachPlugins(Engine* engine);

}  // namespace hm::win32
