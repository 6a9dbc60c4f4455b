// The labor plan of a week: each crew's demanded hours against the hours its people have, the week's
// conflicts and certifications, and the budgeted hours of the crews' tasks (kept in memory for the run).
// Every week shows the same pattern, dated from the Monday of the asked week.
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

#include "demo_areas.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

// Replaces every "day": N (0 = Monday) of the seed with the date of that day of the week.
QJsonValue datedPlanValue(const QJsonValue& value, const QDate& monday) {
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue& item : value.toArray()) list.append(datedPlanValue(item, monday));
        return list;
    }
    if (!value.isObject()) return value;
    QJsonObject object;
    const QJsonObject source = value.toObject();
    for (auto it = source.begin(); it != source.end(); ++it) {
        if (it.key() == u"day")
            object.insert("date", monday.addDays(it.value().toInt()).toString(Qt::ISODate));
        else
            object.insert(it.key(), datedPlanValue(it.value(), monday));
    }
    return object;
}

// Puts the saved budgets into the plan's tasks.
QJsonValue budgetedPlanValue(const QJsonValue& value, const QJsonObject& budgets) {
    if (value.isArray()) {
        QJsonArray list;
        for (const QJsonValue& item : value.toArray()) list.append(budgetedPlanValue(item, budgets));
        return list;
    }
    if (!value.isObject()) return value;
    QJsonObject object = value.toObject();
    if (object.contains("budgeted_hours") && budgets.contains(object.value("id").toString()))
        object.insert("budgeted_hours", budgets.value(object.value("id").toString()));
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.value().isArray() || it.value().isObject())
            it.value() = budgetedPlanValue(it.value(), budgets);
    return object;
}

}  // namespace

void addPlanningArea(DemoRoutes& routes) {
    const QJsonObject seed = routes.document(QStringLiteral("planning"));
    auto budgets = std::make_shared<QJsonObject>();
    routes.get("/resource-planning", [seed, budgets](const auto& request, const auto&) {
        QDate day = QDate::fromString(request.queryValue("from"), Qt::ISODate);
        if (!day.isValid()) day = QDate::currentDate();
        const QDate monday = day.addDays(1 - day.dayOfWeek());
        QJsonObject plan = budgetedPlanValue(datedPlanValue(seed.value("week"), monday), *budgets).toObject();
        plan.insert("from", monday.toString(Qt::ISODate));
        plan.insert("to", monday.addDays(6).toString(Qt::ISODate));
        return dataAnswer(plan);
    });
    routes.put("/resource-planning/tasks/:id", [budgets](const auto& request, const auto&) {
        const QJsonValue hours = QJsonDocument::fromJson(request.body).object().value("budgeted_hours");
        if (!hours.isNull() && (!hours.isDouble() || hours.toDouble() < 0))
            return test::Answer::error(422, QStringLiteral("The hours must be a number of zero or more."));
        budgets->insert(request.params.value("id"), hours);
        return dataAnswer(QJsonObject{{"id", request.params.value("id")}, {"budgeted_hours", hours}});
    });
}

}  // namespace hm::demo
