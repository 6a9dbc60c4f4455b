#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace hm::test {

// What a child run of this same test program did.
struct ChildRun {
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QString output;
};

// Runs the tests matching `filter` in a new process of this program with `env` added to the current
// environment. For what a process fixes once (plug-in folders, the session bus), a child run is the only
// way to show the program under other conditions.
ChildRun runChildTests(const QString& filter, const QProcessEnvironment& env, int timeoutMs = 60000);

}  // namespace hm::test
