#include "utils.h"

// windows.h must come before the other Windows headers.
#include <windows.h>

#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <iostream>

#include "engine_api.h"

namespace hm::win32 {

void OpenDebugConsole() {
    if (!::AllocConsole()) return;
    FILE* unused = nullptr;
    if (freopen_s(&unused, "CONOUT$", "w", stdout)) _dup2(_fileno(stdout), 1);
    if (freopen_s(&unused, "CONOUT$", "w", stderr)) _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    ResyncOutputStreams();
}

std::vector<std::string> CollectArguments() {
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (argv == nullptr) return {};
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(ToUtf8(argv[i]));
    ::LocalFree(argv);
    return arguments;
}

std::string ToUtf8(const wchar_t* utf16) {
    if (utf16 == nullptr) return {};
    const int withTerminator =
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16, -1, nullptr, 0, nullptr, nullptr);
    const int length = withTerminator - 1;
    if (withTerminator == 0 || length <= 0) return {};
    std::string utf8(static_cast<size_t>(length), '\0');
    const int converted = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16, static_cast<int>(wcslen(utf16)),
                                                utf8.data(), length, nullptr, nullptr);
    if (converted == 0) return {};
    return utf8;
}

}  // namespace hm::win32
