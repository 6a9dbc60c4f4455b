// hollowmere_app on Windows: console, COM, the engine project for "data", the window and the message loop.
#include <windows.h>

#include "engine_api.h"
#include "engine_window.h"
#include "utils.h"

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::IsDebuggerPresent()) hm::win32::OpenDebugConsole();
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    hm::win32::EngineProjectDesc project;
    project.assetsPath = L"data\\assets";
    project.icuDataPath = L"data\\icudtl.dat";
    project.aotLibraryPath = L"data\\app.so";
    project.entrypointArguments = hm::win32::CollectArguments();

    auto* window = new hm::win32::EngineWindow(project);
    if (!window->Open(L"Hollowmere", {10, 10}, {1280, 720})) {
        delete window;
        return EXIT_FAILURE;
    }
    window->SetQuitWhenClosed(true);

    MSG message;
    while (::GetMessage(&message, nullptr, 0, 0)) {
        ::TranslateMessage(&message);
        ::DispatchMessage(&message);
    }
    ::CoUninitialize();
    delete window;
    return EXIT_SUCCESS;
}
