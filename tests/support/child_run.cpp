#include "support/child_run.h"

#include <QCoreApplication>
#include <QProcess>

namespace hm::test {

ChildRun runChildTests(const QString& filter, const QProcessEnvironment& env, int timeoutMs) {
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys()) all.insert(name, env.value(name));
    QProcess child;
    child.setProcessEnvironment(all);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    ChildRun run;
    run.finished = child.waitForFinished(timeoutMs);
    if (!run.finished) child.kill();
    run.crashed = child.exitStatus() != QProcess::NormalExit;
    run.exitCode = child.exitCode();
    run.output = QString::fromLocal8Bit(child.readAll());
    return run;
}

}  // namespace hm::test
