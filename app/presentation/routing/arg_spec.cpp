#include "presentation/routing/arg_spec.h"

#include <QDate>

#include "presentation/routing/in_app_values.h"

namespace hm::arg {

ArgSpec path(const QString& parameter) {
    return {parameter,
            [parameter](const router::RouterState& state, bool&) -> QVariant {
                return state.pathParameters.value(parameter, QString());
            },
            {}};
}

ArgSpec query(const QString& key, bool emptyWhenAbsent) {
    return {key,
            [key, emptyWhenAbsent](const router::RouterState& state, bool&) -> QVariant {
                if (const auto value = state.queryParameter(key)) return *value;
                return emptyWhenAbsent ? QVariant(QString()) : QVariant();
            },
            {}};
}

ArgSpec required(const QString& key) {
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

ArgSpec flag(const QString& key, const QString& value) {
    return {key,
            [key, value](const router::RouterState& state, bool&) -> QVariant {
                return state.queryParameter(key) == value;
            },
            {}};
}

ArgSpec dateOrToday(const QString& key) {
    return {key,
            [key](const router::RouterState& state, bool&) -> QVariant {
                if (const auto value = state.queryParameter(key)) return *value;
                return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
            },
            {}};
}

ArgSpec inApp(const QString& key) {
    return {key,
            [key](const router::RouterState& state, bool&) -> QVariant {
                const auto* values = state.extraAs<InAppValues>();
                if (!values || !values->values.contains(key)) return {};
                return values->values.value(key);
            },
            {}};
}

}  // namespace hm::arg
