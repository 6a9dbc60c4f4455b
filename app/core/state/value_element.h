#pragma once

#include <concepts>

#include "core/state/element_base.h"

namespace hm::state::detail {

// Listeners and dependents hear about a new value only when it differs; types without operator==
// always count as changed.
template <class T>
bool sameValue(const T& a, const T& b) {
    if constexpr (std::equality_comparable<T>) {
        return a == b;
    } else {
        return false;
    }
}

// An element whose exposed value has type V (T for a value provider, AsyncValue<T> for a future).
template <class V>
class ValueElement : public ElementBase {
public:
    using ElementBase::ElementBase;
    // The value, or the stored build error rethrown.
    virtual V value() const = 0;
    // nullptr while there is no value (a failed build).
    virtual const V* valueOrNull() const = 0;
};

template <class P>
typename P::Value valueOf(ElementBase& element) {
    return static_cast<ValueElement<typename P::Value>&>(element).value();
}

}  // namespace hm::state::detail
