#include "presentation/routing/route_arg.h"

#include <QDate>

#include "presentation/routing/in_app_values.h"

namespace hm::arg {

RouteArg path(const QString& parameter) {
    return {parameter,
            [parameter](const router::RouterState& state, bool&) -> QVariant {
                return state.pathParameters.value(parameter, QString());
            },
            {}};
}

RouteArg query(const QString& key, bool emptyWhenAbsent) {
    return {key,
            [key, emptyWhenAbsent](const router::RouterState& state, bool&) -> QVariant {
                if (const auto value = state.queryParameter(key)) return *value;
                return emptyWhenAbsent ? QVariant(QString()) : QVariant();
            },
            {}};
}

RouteArg required(const QString& key) {
    return {key,
            [key](const router::RouterState& state, bool& missing) -> QVariant {
                const auto value = state.queryParameter(key);
                if (!value || value->isEmpty()) {
                    missing = true;
                    return {};
                }
                return *value;
            },
            {}};
}

RouteArg flag(const QString& key, const QString& value) {
    return {key,
            [key, value](const router::RouterState& state, bool&) -> QVariant {
                return state.queryParameter(key) == value;
            },
            {}};
}

RouteArg dateOrToday(const QString& key) {
    return {key,
            [key](const router::RouterState& state, bool&) -> QVariant {
                if (const auto value = state.queryParameter(key)) return *value;
                return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
            },
            {}};
}

RouteArg inApp(const QString& key) {
    return {key,
            [key](const router::RouterState& state, bool&) -> QVariant {
                const auto* values = state.extraAs<InAppValues>();
                if (!values || !values->values.contains(key)) return {};
                return values->values.value(key);
            },
            {}};
}

}  // namespace hm::arg
