#pragma once

#include <QString>
#include <QVariant>
#include <any>
#include <functional>

#include "core/router/router_state.h"

namespace hm {

// How one argument of a screen is taken from a navigation.
struct RouteArg {
    QString name;
    // The value for this navigation; a null value means absent. `missing` is set when a required value lacks.
    std::function<QVariant(const router::RouterState&, bool& missing)> read;
    // Set for an argument taken from the extra object: whether the object is of the accepted kind.
    std::function<bool(const std::any&)> acceptsExtra;
};

namespace arg {

RouteArg path(const QString& parameter);
// The query value, absent when the query lacks it; `emptyWhenAbsent` gives "" instead.
RouteArg query(const QString& key, bool emptyWhenAbsent = false);
RouteArg required(const QString& key);
// True exactly when the raw query value equals `value` (letter case included).
RouteArg flag(const QString& key, const QString& value);
// Today's local date ("yyyy-MM-dd") when the query lacks the value.
RouteArg dateOrToday(const QString& key);
// A value only the app itself can hand over (see InAppValues).
RouteArg inApp(const QString& key);

template <typename T>
RouteArg extraOf(const QString& name) {
    RouteArg rule;
    rule.name = name;
    rule.acceptsExtra = [](const std::any& extra) { return std::any_cast<T>(&extra) != nullptr; };
    return rule;
}

}  // namespace arg
}  // namespace hm
