// The actions on a job estimate ("/project-estimates/:id/send", "/accept", "/payments",
// "/export-quickbooks"); reading, changing and deleting one are the plain collection's routes.
#include <QDateTime>
#include <QJsonDocument>

#include "demo_areas.h"
#include "demo_collections.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

// Merges `changes` into the estimate as a PUT of them would.
test::Answer changeEstimate(DemoCollections& collections, const test::RecordedRequest& request,
                            const QJsonObject& changes) {
    test::RecordedRequest merged = request;
    merged.body = QJsonDocument(changes).toJson(QJsonDocument::Compact);
    return collections.update(QStringLiteral("project-estimates"), request.params.value("id"), merged);
}

QString estimateNow() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

}  // namespace

void addEstimatesArea(DemoRoutes& routes) {
    DemoCollections& collections = routes.collections();
    routes.post("/project-estimates/:id/send", [&collections](const auto& request, const QJsonObject&) {
        return changeEstimate(collections, request, {{"status", "sent"}, {"sent_at", estimateNow()}});
    });
    routes.post("/project-estimates/:id/accept", [&collections](const auto& request, const QJsonObject&) {
        return changeEstimate(collections, request, {{"status", "accepted"}, {"accepted_at", estimateNow()}});
    });
    routes.post("/project-estimates/:id/export-quickbooks", [&collections](const auto& request,
                                                                           const QJsonObject&) {
        const QString id = request.params.value("id");
        return changeEstimate(collections, request,
                              {{"quick_books_mapping", QJsonObject{{"quickbooks_estimate_id", "QB-" + id}}}});
    });
    routes.post("/project-estimates/:id/payments", [&collections](const auto& request, const QJsonObject&) {
        if (collections.find(QStringLiteral("project-estimates"), request.params.value("id")).isEmpty()) {
            return test::Answer::error(404, QStringLiteral("Estimate not found."));
        }
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (!(body.value("amount").toDouble() > 0)) {
            return test::Answer::error(422, QStringLiteral("The amount must be greater than zero."));
        }
        return dataAnswer(body, 201);
    });
}

}  // namespace hm::demo
