#pragma once

#include <string>
#include <vector>

namespace hm::win32 {

// Opens a console for a program started under a debugger without one.
void OpenDebugConsole();
// The program's arguments as UTF-8, without the program path; positions are kept.
std::vector<std::string> CollectArguments();
// UTF-16 to UTF-8; null, empty or invalid input gives the empty string.
std::string ToUtf8(const wchar_t* utf16);

}  // namespace hm::win32
