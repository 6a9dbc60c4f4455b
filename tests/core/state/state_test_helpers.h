#pragma once

#include <QCoreApplication>

#include "core/state/notifier.h"

namespace hm::state::testing {

// Lets the current event-loop turn end, which is when autoDispose providers go.
inline void finishTurn() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A plain source of changes for dependency tests.
class Counter : public Notifier<int> {
public:
    int build(Ref&) override { return 0; }
    void set(int value) { setState(value); }
};

}  // namespace hm::state::testing
