// The company's settings groups ("/companies/:id/settings/<group>": calendar, activity colours, job
// workflow, invoice, ...), its pricing settings, tax rates and team, and its getting-started checklist.
// Groups start from <seed>/areas/company_settings .json; a saved group keeps its changes for the run, and a
// group the seed does not name answers an empty object, which the app reads as its defaults.
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

#include "demo_areas.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

test::Answer otherCompany() {
    return test::Answer::error(403, QStringLiteral("This action is unauthorized."));
}

bool ownCompany(const test::RecordedRequest& request, const QJsonObject& user) {
    return request.params.value("company") == user.value("company_id").toVariant().toString();
}

// Holidays of the seed are dated "day_offset" days from today, so their messages are current in a demo.
QJsonObject withDatedHolidays(QJsonObject groups) {
    QJsonObject calendar = groups.value("calendar").toObject();
    QJsonArray holidays;
    for (const QJsonValue& entry : calendar.value("holidays").toArray()) {
        QJsonObject holiday = entry.toObject();
        if (holiday.contains("day_offset"))
            holiday.insert(
                "date",
                QDate::currentDate().addDays(holiday.take("day_offset").toInt()).toString(Qt::ISODate));
        holidays.append(holiday);
    }
    calendar.insert("holidays", holidays);
    groups.insert("calendar", calendar);
    return groups;
}

}  // namespace

void addCompanySettingsArea(DemoRoutes& routes) {
    const QJsonObject seed = routes.document(QStringLiteral("company_settings"));
    auto groups = std::make_shared<QJsonObject>(withDatedHolidays(seed.value("groups").toObject()));
    const QJsonObject gettingStarted = seed.value("getting_started").toObject();

    routes.get("/companies/:company/settings", [groups](const auto& request, const QJsonObject& user) {
        if (!ownCompany(request, user)) return otherCompany();
        return dataAnswer(*groups);
    });
    routes.get("/companies/:company/settings/:group", [groups](const auto& request, const QJsonObject& user) {
        if (!ownCompany(request, user)) return otherCompany();
        return dataAnswer(groups->value(request.params.value("group")).toObject());
    });
    for (const QByteArray& method : {QByteArray("PUT"), QByteArray("PATCH")}) {
        routes.on(method, "/companies/:company/settings/:group",
                  [groups](const auto& request, const QJsonObject& user) {
                      if (!ownCompany(request, user)) return otherCompany();
                      const QJsonDocument body = QJsonDocument::fromJson(request.body);
                      if (!body.isObject())
                          return test::Answer::error(422, QStringLiteral("Invalid settings."));
                      const QString group = request.params.value("group");
                      QJsonObject stored = groups->value(group).toObject();
                      const QJsonObject changes = body.object();
                      for (auto it = changes.begin(); it != changes.end(); ++it)
                          stored.insert(it.key(), it.value());
                      groups->insert(group, stored);
                      return dataAnswer(stored);
                  });
    }
    routes.get("/companies/:company/settings/calendar/holidays",
               [](const auto& request, const QJsonObject& user) {
                   if (!ownCompany(request, user)) return otherCompany();
                   return dataAnswer(QJsonArray());
               });
    const QJsonObject pricing = seed.value("pricing").toObject();
    routes.get("/companies/:company/pricing/settings",
               [pricing](const auto& request, const QJsonObject& user) {
                   if (!ownCompany(request, user)) return otherCompany();
                   return dataAnswer(pricing);
               });
    const QJsonArray taxRates = seed.value("tax_rates").toArray();
    routes.get("/companies/:company/tax-rates", [taxRates](const auto& request, const QJsonObject& user) {
        if (!ownCompany(request, user)) return otherCompany();
        return dataAnswer(taxRates);
    });
    const QJsonArray team = seed.value("team").toArray();
    routes.get("/companies/:company/team", [team](const auto& request, const QJsonObject& user) {
        if (!ownCompany(request, user)) return otherCompany();
        return dataAnswer(team);
    });
    routes.get("/companies/:company/onboarding/getting-started",
               [gettingStarted](const auto& request, const QJsonObject& user) {
                   if (!ownCompany(request, user)) return otherCompany();
                   return dataAnswer(gettingStarted);
               });
}

}  // namespace hm::demo
