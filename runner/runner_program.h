#pragma once

#include <QtGlobal>

namespace hm::runner {

// Start and run: build the project for "data", hand over the arguments, open the window and run the
// event loop. 1 when the window, the application library or its entry point cannot be had; 0 when
// the window is closed. The QApplication must exist.
int RunnerMain(int argc, const char* const* argv);

// Milliseconds since the process entered main; with HM_STARTUP_TIMING set, the runner logs the time to
// the first frame.
void MarkProcessStart();
qint64 MillisecondsSinceProcessStart();

}  // namespace hm::runner
