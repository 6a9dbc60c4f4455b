#pragma once

namespace hm::state {

// The value of an action holder whose state only tells idle, busy or failed (AsyncValue<NoValue>).
// std::monostate cannot stand here: QCoro's task result is itself a variant over monostate.
struct NoValue {
    bool operator==(const NoValue&) const = default;
};

}  // namespace hm::state
