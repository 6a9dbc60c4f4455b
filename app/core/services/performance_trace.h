#pragma once

#include <QElapsedTimer>
#include <QString>

namespace hm {

// A named timing of one piece of work; on this platform it only logs its duration.
class PerformanceTrace {
public:
    explicit PerformanceTrace(QString name) : name_(std::move(name)) {}

    void start();
    void stop();

    const QString& name() const { return name_; }
    qint64 elapsedMs() const { return elapsedMs_; }

private:
    QString name_;
    QElapsedTimer timer_;
    qint64 elapsedMs_ = 0;
};

}  // namespace hm
