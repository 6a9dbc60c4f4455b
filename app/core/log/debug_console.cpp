#include "core/log/debug_console.h"

#include <cstdio>

namespace hm {
namespace {

void writeToStderr(const QString& line) {
    const QByteArray utf8 = line.toUtf8();
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

DebugConsole::Sink& currentSink() {
    static DebugConsole::Sink sink = writeToStderr;
    return sink;
}

}  // namespace

void DebugConsole::print(const QString& line) {
    if (const auto& sink = currentSink()) sink(line);
}

DebugConsole::Sink DebugConsole::setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = sink ? std::move(sink) : Sink(writeToStderr);
    return previous;
}

}  // namespace hm
