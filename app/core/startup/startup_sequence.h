#pragma once

#include <QCoro/QCoroTask>

#include "core/startup/startup_services.h"

namespace hm {

// The application's start-up, in its fixed order. No optional step can keep the application from
// starting: each failure or time-out is written to the debug console and start-up goes on. Only the
// application-support folder and the box store are essential; their failure ends start-up with the error.
class StartupSequence {
public:
    StartupSequence(StartupServices services, StartupLimits limits = {});

    QCoro::Task<void> run();
    QCoro::Task<void> runParallelStartup();
    QCoro::Task<void> startupBadgeService();

    // Attaches the root view the first time it is called; later calls do nothing.
    void startApp();
    bool started() const { return started_; }

private:
    StartupServices services_;
    StartupLimits limits_;
    bool started_ = false;
};

}  // namespace hm
