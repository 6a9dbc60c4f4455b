#pragma once

namespace hm::runner {

// Start and run: build the project for "data", hand over the arguments, open the window and run the
// event loop. 1 when the window, the application library or its entry point cannot be had; 0 when
// the window is closed. The QApplication must exist.
int RunnerMain(int argc, const char* const* argv);

}  // namespace hm::runner
