#pragma once

#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QObject>

namespace hm::state::testing {

// A point a build coroutine waits at until the test opens it, so tests decide when results arrive.
class Gate : public QObject {
    Q_OBJECT
public:
    // Opens and lets the waiting coroutine resume (signal awaiters resume on the next event-loop turn).
    void open() {
        m_open = true;
        emit opened();
        QCoreApplication::processEvents();
    }
    QCoro::Task<> wait() {
        if (!m_open) co_await qCoro(this, &Gate::opened);
    }

signals:
    void opened();

private:
    bool m_open = false;
};

}  // namespace hm::state::testing
