#include "runner_program.h"

#include <QApplication>
#include <QElapsedTimer>

#include "arguments.h"
#include "window/engine_window.h"

namespace hm::runner {
namespace {
QElapsedTimer& processClock() {
    static QElapsedTimer clock;
    return clock;
}
}  // namespace

void MarkProcessStart() { processClock().start(); }

qint64 MillisecondsSinceProcessStart() {
    return processClock().isValid() ? processClock().elapsed() : 0;
}

int RunnerMain(int argc, const char* const* argv) {
    EngineProject project = EngineProject::forFolder(QStringLiteral("data"));
    project.entrypointArguments = CollectArguments(argc, argv);

    auto window = std::make_unique<EngineWindow>(project);
    if (!window->Open(QStringLiteral("Hollowmere"), {10, 10}, {1280, 720})) {
        if (!window->lastError().isEmpty()) {
            std::fprintf(stderr, "hollowmere_app: %s\n", qPrintable(window->lastError()));
        }
        return 1;
    }
    window->setQuitWhenClosed(true);
    QApplication::setQuitOnLastWindowClosed(false);
    const int code = QApplication::exec();
    window.reset();
    return code;
}

}  // namespace hm::runner
