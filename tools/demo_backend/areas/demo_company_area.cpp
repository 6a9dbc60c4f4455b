// The signed-in user's companies and the current one, and the portal-address check of the set-up wizard.
// The companies themselves are the plain "companies" collection; <seed>/areas/company.json lists the
// portal addresses that are reserved.
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

bool demoSubdomainTaken(const QJsonArray& companies, const QString& subdomain) {
    for (const QJsonValue& company : companies)
        if (company.toObject().value("subdomain").toString() == subdomain) return true;
    return false;
}

}  // namespace

void addCompanyArea(DemoRoutes& routes) {
    const QJsonObject seed = routes.document(QStringLiteral("company"));
    QStringList reserved;
    for (const QJsonValue& name : seed.value("reserved_subdomains").toArray()) reserved << name.toString();

    routes.get("/user/companies", [&routes](const auto&, const QJsonObject& user) {
        const QString current = user.value("company_id").toVariant().toString();
        QJsonArray companies;
        for (const QJsonValue& entry : routes.collections().records(QStringLiteral("companies"))) {
            const QJsonObject record = entry.toObject();
            const QString id = record.value("id").toVariant().toString();
            companies.append(QJsonObject{
                {"id", id},
                {"name", record.value("name")},
                {"trade_name", record.value("trade_name")},
                {"logo", record.value("logo")},
                {"role", id == current ? user.value("company_role") : QJsonValue(QStringLiteral("owner"))},
                {"is_current", id == current}});
        }
        return dataAnswer(QJsonObject{{"companies", companies}});
    });
    routes.post("/user/current-company", [&routes](const auto& request, const QJsonObject&) {
        const QString id =
            QJsonDocument::fromJson(request.body).object().value("company_id").toVariant().toString();
        if (routes.collections().find(QStringLiteral("companies"), id).isEmpty())
            return test::Answer::error(404, QStringLiteral("Company not found."));
        return dataAnswer(QJsonObject{{"company_id", id}});
    });
    routes.post("/companies/check-subdomain", [&routes, reserved](const auto& request, const QJsonObject&) {
        static const QRegularExpression wellFormed(QStringLiteral("^[a-z0-9][a-z0-9-]{1,61}[a-z0-9]$"));
        const QString subdomain =
            QJsonDocument::fromJson(request.body).object().value("subdomain").toString().trimmed();
        QJsonObject answer{{"subdomain", subdomain}, {"available", false}};
        const QJsonArray offered{subdomain + QStringLiteral("-co"), subdomain + QStringLiteral("-pro")};
        if (!wellFormed.match(subdomain).hasMatch()) {
            answer.insert("error", QStringLiteral("invalid_format"));
        } else if (reserved.contains(subdomain)) {
            answer.insert("error", QStringLiteral("reserved"));
            answer.insert("suggestions", offered);
        } else if (demoSubdomainTaken(routes.collections().records(QStringLiteral("companies")), subdomain)) {
            answer.insert("error", QStringLiteral("taken"));
            answer.insert("suggestions", offered);
        } else {
            answer.insert("available", true);
        }
        return dataAnswer(answer);
    });
}

}  // namespace hm::demo
