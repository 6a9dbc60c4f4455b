#pragma once

#include <QDebug>
#include <QHash>
#include <QString>
#include <tuple>
#include <type_traits>
#include <utility>

namespace hm::state::detail {

template <class T>
concept QtHashable = requires(const T& value) {
    { qHash(value, size_t{0}) } -> std::convertible_to<size_t>;
};

template <class T>
concept TupleLike = requires {
    std::tuple_size<T>::value;
};

// Hash of a family argument: qHash where the type has one, else the elements of a tuple.
struct FamilyArgumentHash {
    template <class A>
    size_t operator()(const A& argument) const {
        if constexpr (QtHashable<A>) {
            return qHash(argument, size_t{0});
        } else {
            static_assert(TupleLike<A>, "family arguments need qHash (or must be a tuple of such values)");
            return std::apply([](const auto&... parts) { return qHashMulti(size_t{0}, parts...); }, argument);
        }
    }
};

// The argument as it appears in a family member's name, e.g. clientDetail(42).
template <class A>
QString familyArgumentText(const A& argument) {
    QString text;
    QDebug debug(&text);
    debug.noquote().nospace();
    if constexpr (TupleLike<A>) {
        std::apply(
            [&](const auto&... parts) {
                bool first = true;
                ((debug << (first ? "" : ", ") << parts, first = false), ...);
            },
            argument);
    } else {
        debug << argument;
    }
    return text;
}

}  // namespace hm::state::detail
