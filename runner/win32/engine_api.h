// The engine host interface as the Windows runner uses it. The Windows build of our Qt-backed engine host
// implements these; nothing here includes Qt.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hm::win32 {

struct EngineProjectDesc {
    std::wstring assetsPath;
    std::wstring icuDataPath;
    std::wstring aotLibraryPath;
    std::string entrypoint;
    std::vector<std::string> entrypointArguments;
};

class PluginRegistrar;

class Engine {
public:
    virtual ~Engine() = default;
    virtual void SetNextFrameCallback(void (*callback)(void* context), void* context) = 0;
    virtual void ReloadSystemFonts() = 0;
    virtual PluginRegistrar* GetRegistrarForPlugin(const char* name) = 0;
};

class ViewController {
public:
    virtual ~ViewController() = default;
    virtual Engine* engine() = 0;
    virtual HWND viewWindow() = 0;
    // The engine's answer to a top-level window message, or nothing when it leaves it to us.
    virtual std::optional<LRESULT> HandleTopLevelWindowProc(HWND window, UINT message, WPARAM wparam,
                                                            LPARAM lparam) = 0;
    virtual void ForceRedraw() = 0;
};

std::unique_ptr<ViewController> CreateViewController(int width, int height, const EngineProjectDesc& project);
UINT GetDpiForMonitor(HMONITOR monitor);
void ResyncOutputStreams();

// One registration entry per platform plug-in, in the runner's fixed order.
using PluginRegisterFn = void (*)(PluginRegistrar* registrar);
struct PluginRegistration {
    const char* registrarName;
    PluginRegisterFn registerWith;  // null: the registrar is requested and nothing is registered
};
const std::vector<PluginRegistration>& PlatformPluginRegistrations();

}  // namespace hm::win32
