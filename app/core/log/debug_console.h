#pragma once

#include <QString>
#include <functional>

namespace hm {

// The debug console: one line per call, with a leading status sign and a bracketed tag by convention
// ("✅ [Startup] AppInfo OK"). Tests and the start-up timing mode install a sink to read the lines.
class DebugConsole {
public:
    using Sink = std::function<void(const QString& line)>;

    static void print(const QString& line);
    // Replaces the sink (standard error by default); returns the previous one so it can be restored.
    static Sink setSink(Sink sink);
};

inline void debugPrint(const QString& line) { DebugConsole::print(line); }

}  // namespace hm
