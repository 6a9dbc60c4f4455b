#include <gtest/gtest.h>

#include "core/log/debug_console.h"

namespace hm {
namespace {

TEST(DebugConsole, SinkReceivesLinesAndCanBeRestored) {
    QStringList lines;
    auto previous = DebugConsole::setSink([&](const QString& line) { lines << line; });
    debugPrint(QStringLiteral("✅ [Startup] AppInfo OK"));
    DebugConsole::setSink(previous);
    debugPrint(QStringLiteral("not captured"));
    EXPECT_EQ(lines, QStringList{QStringLiteral("✅ [Startup] AppInfo OK")});
}

}  // namespace
}  // namespace hm
