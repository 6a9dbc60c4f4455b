// A job's money beyond the plain collections: its QuickBooks check
// ("/projects/:id/quickbooks/reconciliation", the customer's QuickBooks documents, imports and the per-kind
// sync), the payment link that invoices the job, and the job's phases, which live inside the job record
// ("phases") so the job page and the board read the same ones. Checks and customer documents come from
// seed/areas/project_money.json by job id; a job without an entry is not connected.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

test::RecordedRequest moneyBodyRequest(const test::RecordedRequest& like, const QJsonObject& body) {
    test::RecordedRequest request = like;
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    request.headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")}};
    return request;
}

QJsonObject moneyBody(const test::RecordedRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

// The job that holds the phase, or an empty object.
QJsonObject moneyJobOfPhase(const DemoCollections& collections, const QString& phaseId) {
    for (const QJsonValue& value : collections.records(QStringLiteral("projects"))) {
        for (const QJsonValue& phase : value.toObject().value("phases").toArray()) {
            if (phase.toObject().value("id").toVariant().toString() == phaseId) return value.toObject();
        }
    }
    return {};
}

void moneyStorePhases(DemoCollections& collections, const test::RecordedRequest& like,
                      const QString& projectId, const QJsonArray& phases) {
    collections.update(QStringLiteral("projects"), projectId, moneyBodyRequest(like, {{"phases", phases}}));
}

int moneyNextPhaseNumber(const DemoCollections& collections) {
    int highest = 0;
    for (const QJsonValue& value : collections.records(QStringLiteral("projects"))) {
        for (const QJsonValue& phase : value.toObject().value("phases").toArray())
            highest = std::max(highest, phase.toObject().value("id").toVariant().toString().mid(2).toInt());
    }
    return highest + 1;
}

}  // namespace

void addProjectMoneyArea(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    const QJsonObject seed = routes.document(QStringLiteral("project_money"));
    const QJsonObject checks = seed.value("reconciliations").toObject();
    const QJsonObject customerDocs = seed.value("customer_documents").toObject();

    routes.get("/projects/:id/quickbooks/reconciliation", [checks](const auto& request, const auto&) {
        const QJsonObject check = checks.value(request.params.value("id")).toObject();
        if (check.isEmpty()) return dataAnswer(QJsonObject{{"connected", false}});
        QJsonObject answer = check;
        answer.insert("checked_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
        return dataAnswer(answer);
    });
    routes.get("/projects/:id/quickbooks/customer-documents",
               [customerDocs](const auto& request, const auto&) {
                   const QJsonObject docs = customerDocs.value(request.params.value("id")).toObject();
                   if (docs.isEmpty()) return dataAnswer(QJsonObject{{"connected", false}});
                   return dataAnswer(docs);
               });
    routes.post("/projects/:id/quickbooks/import", [](const auto& request, const auto&) {
        const QJsonObject body = moneyBody(request);
        if (body.value("quickbooks_id").toString().isEmpty())
            return test::Answer::error(422, QStringLiteral("The QuickBooks document is missing."));
        return dataAnswer(QJsonObject{{"imported", true}});
    });
    routes.post("/projects/:id/quickbooks/sync", [](const auto& request, const auto&) {
        return dataAnswer(
            QJsonObject{{"entity", moneyBody(request).value("entity")}, {"synced", 0}, {"failed", 0}});
    });

    routes.post(
        "/projects/:id/send-payment-link", [&collections](const auto& request, const QJsonObject& user) {
            const QString projectId = request.params.value("id");
            const QJsonObject job = collections.find(QStringLiteral("projects"), projectId);
            if (job.isEmpty()) return test::Answer::error(404, QStringLiteral("Job not found."));
            const QJsonObject body = moneyBody(request);
            const double amount = body.value("amount").toDouble();
            if (!(amount > 0))
                return test::Answer::error(422, QStringLiteral("The amount must be greater than zero."));
            const QString today = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
            const QJsonObject invoice{{"project_id", projectId},
                                      {"client_id", job.value("client_id")},
                                      {"invoice_number", QStringLiteral("INV-L%1").arg(projectId)},
                                      {"status", "sent"},
                                      {"currency", "USD"},
                                      {"total", amount},
                                      {"balance_due", amount},
                                      {"total_paid", 0},
                                      {"issue_date", today},
                                      {"due_date", today},
                                      {"notes", body.value("description")}};
            collections.create(QStringLiteral("invoices"), moneyBodyRequest(request, invoice),
                               user.value("company_id").toVariant().toString());
            return dataAnswer(
                QJsonObject{{"pay_link", QStringLiteral("https://pay.hollowmere.test/p/%1").arg(projectId)},
                            {"email_sent", false}});
        });

    routes.get("/projects/:id/phases", [&collections](const auto& request, const auto&) {
        return dataAnswer(collections.find(QStringLiteral("projects"), request.params.value("id"))
                              .value("phases")
                              .toArray());
    });
    routes.post("/projects/:id/phases", [&collections](const auto& request, const auto&) {
        const QString projectId = request.params.value("id");
        const QJsonObject job = collections.find(QStringLiteral("projects"), projectId);
        if (job.isEmpty()) return test::Answer::error(404, QStringLiteral("Job not found."));
        const QJsonObject body = moneyBody(request);
        QJsonArray phases = job.value("phases").toArray();
        QJsonArray created;
        int number = moneyNextPhaseNumber(collections);
        for (const QJsonValue& draft : body.value("phases").toArray()) {
            const QJsonArray areaIds = draft.toObject().value("area_ids").toArray();
            if (body.value("reassign").toBool()) {
                // The areas move: the phases that held them let them go.
                for (qsizetype i = 0; i < phases.size(); ++i) {
                    QJsonObject phase = phases[i].toObject();
                    QJsonArray kept;
                    for (const QJsonValue& id : phase.value("area_ids").toArray())
                        if (!areaIds.contains(id)) kept.append(id);
                    phase.insert("area_ids", kept);
                    phases[i] = phase;
                }
            }
            const QJsonObject phase{{"id", QStringLiteral("ph%1").arg(number++)},
                                    {"project_id", projectId},
                                    {"name", draft.toObject().value("name")},
                                    {"area_ids", areaIds},
                                    {"shape_ids", QJsonArray{}},
                                    {"total_sqft", QJsonValue::Null},
                                    {"stage", job.value("stage")},
                                    {"kanban_stage_id", job.value("kanban_stage_id")},
                                    {"sort_order", phases.size()},
                                    {"total", 0}};
            phases.append(phase);
            created.append(phase);
        }
        moneyStorePhases(collections, request, projectId, phases);
        return dataAnswer(created, 201);
    });
    routes.on("PATCH", "/phases/:id", [&collections](const auto& request, const auto&) {
        const QString phaseId = request.params.value("id");
        const QJsonObject job = moneyJobOfPhase(collections, phaseId);
        if (job.isEmpty()) return test::Answer::error(404, QStringLiteral("Phase not found."));
        const QJsonObject changes = moneyBody(request);
        QJsonArray phases = job.value("phases").toArray();
        QJsonObject updated;
        for (qsizetype i = 0; i < phases.size(); ++i) {
            QJsonObject phase = phases[i].toObject();
            if (phase.value("id").toVariant().toString() != phaseId) continue;
            for (auto it = changes.begin(); it != changes.end(); ++it) phase.insert(it.key(), it.value());
            phases[i] = phase;
            updated = phase;
        }
        moneyStorePhases(collections, request, job.value("id").toVariant().toString(), phases);
        return dataAnswer(updated);
    });
    routes.on("DELETE", "/phases/:id", [&collections](const auto& request, const auto&) {
        const QString phaseId = request.params.value("id");
        const QJsonObject job = moneyJobOfPhase(collections, phaseId);
        if (job.isEmpty()) return test::Answer::error(404, QStringLiteral("Phase not found."));
        QJsonArray kept;
        for (const QJsonValue& phase : job.value("phases").toArray())
            if (phase.toObject().value("id").toVariant().toString() != phaseId) kept.append(phase);
        moneyStorePhases(collections, request, job.value("id").toVariant().toString(), kept);
        return dataAnswer(QJsonObject{{"deleted", true}});
    });
}

}  // namespace hm::demo
