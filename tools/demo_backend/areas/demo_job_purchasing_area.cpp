// A job's purchasing pages beyond the collections: the company's equipment, the job's material board, its
// bid packages with their subs, and the card fee lines of payments. Changes stay in memory for the run.
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

#include "demo_areas.h"
#include "demo_routes.h"

namespace hm::demo {
namespace {

struct DemoJobPurchasing {
    QJsonObject equipment;
    QJsonObject board;
    QJsonArray subs;
    QJsonArray packages;
    int next = 100;
};

QJsonObject demoBodyOf(const test::RecordedRequest& request) {
    return QJsonDocument::fromJson(request.body).object();
}

qsizetype demoPackageIndex(const DemoJobPurchasing& state, const QString& id) {
    for (qsizetype i = 0; i < state.packages.size(); ++i)
        if (state.packages.at(i).toObject().value("id").toString() == id) return i;
    return -1;
}

// Runs `change` on the package of the route and answers the whole package, as the bid pages expect.
template <class Change>
test::Answer demoChangePackage(DemoJobPurchasing& state, const test::RecordedRequest& request,
                               Change change) {
    const qsizetype index = demoPackageIndex(state, request.params.value("package"));
    if (index < 0) return test::Answer::error(404, QStringLiteral("Not found"));
    QJsonObject package = state.packages.at(index).toObject();
    change(package);
    state.packages.replace(index, package);
    return dataAnswer(package);
}

}  // namespace

void addJobPurchasingArea(DemoRoutes& routes) {
    const QJsonObject seed = routes.document(QStringLiteral("job_purchasing"));
    auto state = std::make_shared<DemoJobPurchasing>();
    state->equipment = seed.value("equipment").toObject();
    state->board = seed.value("material_board").toObject();
    state->subs = seed.value("subs").toArray();
    state->packages = seed.value("bid_packages").toArray();

    routes.get("/company-equipment",
               [state](const auto&, const auto&) { return dataAnswer(state->equipment); });
    routes.post("/company-equipment", [state](const auto& request, const auto&) {
        QJsonObject item = demoBodyOf(request);
        item["id"] = QStringLiteral("e%1").arg(state->next++);
        item["place"] =
            item.value("project_id").isNull() ? QStringLiteral("available") : QStringLiteral("on_job");
        item["hours"] = 0;
        item["qr_token"] = QStringLiteral("HM-EQ-") + item.value("id").toString();
        QJsonArray items = state->equipment.value("items").toArray();
        items.append(item);
        state->equipment["items"] = items;
        return dataAnswer(item, 201);
    });
    routes.post("/company-equipment/job-costing", [state](const auto& request, const auto&) {
        state->equipment["job_costing"] = demoBodyOf(request).value("enabled").toBool();
        return dataAnswer(QJsonObject{{"job_costing", state->equipment.value("job_costing")}});
    });
    routes.post("/company-equipment/:id/hours",
                [](const auto& request, const auto&) { return dataAnswer(demoBodyOf(request), 201); });
    routes.post("/company-equipment/:id/maintenance",
                [](const auto& request, const auto&) { return dataAnswer(demoBodyOf(request), 201); });
    routes.on("PATCH", "/company-equipment/:id/maintenance/:maintenance", [](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"completed", true}});
    });

    routes.get("/projects/:id/material-board",
               [state](const auto&, const auto&) { return dataAnswer(state->board); });
    routes.post("/projects/:id/material-board/links", [state](const auto& request, const auto&) {
        const QJsonObject body = demoBodyOf(request);
        QJsonArray lines = state->board.value("lines").toArray();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QJsonObject line = lines.at(i).toObject();
            if (line.value("key") != body.value("line_key")) continue;
            line["task_id"] = body.value("schedule_task_id");
            lines.replace(i, line);
        }
        state->board["lines"] = lines;
        return dataAnswer(state->board);
    });

    routes.get("/projects/:id/document-controls/options", [state](const auto&, const auto&) {
        return dataAnswer(QJsonObject{{"suppliers", state->subs}});
    });
    routes.get("/projects/:id/bid-packages", [state](const auto& request, const auto&) {
        QJsonArray owned;
        for (const QJsonValue& package : state->packages)
            if (package.toObject().value("project_id").toString() == request.params.value("id"))
                owned.append(package);
        return dataAnswer(owned);
    });
    routes.post("/projects/:id/bid-packages", [state](const auto& request, const auto&) {
        const QJsonObject body = demoBodyOf(request);
        QJsonArray bids;
        for (const QJsonValue& id : body.value("supplier_ids").toArray()) {
            QJsonObject supplier{{"id", id}};
            for (const QJsonValue& sub : state->subs)
                if (sub.toObject().value("id") == id) supplier = sub.toObject();
            bids.append(
                QJsonObject{{"id", QStringLiteral("x%1").arg(state->next++)},
                            {"status", "sent"},
                            {"supplier", supplier},
                            {"portal_url",
                             QStringLiteral("https://portal.hollowmere.app/bids/demo-%1").arg(state->next)}});
        }
        const int number = int(state->packages.size()) + 1;
        QJsonObject package{{"id", QStringLiteral("b%1").arg(state->next++)},
                            {"project_id", request.params.value("id")},
                            {"number", QStringLiteral("BP-%1").arg(number, 3, 10, QLatin1Char('0'))},
                            {"title", body.value("title")},
                            {"scope", body.value("scope")},
                            {"due_date", body.value("due_date")},
                            {"status", "open"},
                            {"files", QJsonArray()},
                            {"bids", bids}};
        state->packages.append(package);
        return dataAnswer(package, 201);
    });
    routes.get("/projects/:id/bid-packages/:package", [state](const auto& request, const auto&) {
        const qsizetype index = demoPackageIndex(*state, request.params.value("package"));
        return index < 0 ? test::Answer::error(404, QStringLiteral("Not found"))
                         : dataAnswer(state->packages.at(index));
    });
    routes.post("/projects/:id/bid-packages/:package/award", [state](const auto& request, const auto&) {
        const QString bidId = demoBodyOf(request).value("bid_id").toString();
        return demoChangePackage(*state, request, [&](QJsonObject& package) {
            package["status"] = QStringLiteral("awarded");
            package["awarded_bid_id"] = bidId;
            package["subcontract_id"] = QStringLiteral("sc-") + bidId;
        });
    });
    routes.post("/projects/:id/bid-packages/:package/void", [state](const auto& request, const auto&) {
        return demoChangePackage(*state, request,
                                 [](QJsonObject& package) { package["status"] = QStringLiteral("void"); });
    });
    routes.post("/projects/:id/bid-packages/:package/invite", [state](const auto& request, const auto&) {
        const QJsonValue id = demoBodyOf(request).value("supplier_id");
        QJsonObject supplier{{"id", id}};
        for (const QJsonValue& sub : state->subs)
            if (sub.toObject().value("id") == id) supplier = sub.toObject();
        const QString bidId = QStringLiteral("x%1").arg(state->next++);
        return demoChangePackage(*state, request, [&](QJsonObject& package) {
            QJsonArray bids = package.value("bids").toArray();
            bids.append(QJsonObject{{"id", bidId}, {"status", "sent"}, {"supplier", supplier}});
            package["bids"] = bids;
        });
    });
    routes.on("DELETE", "/projects/:id/bid-packages/:package/files/:file",
              [state](const auto& request, const auto&) {
                  const QString fileId = request.params.value("file");
                  return demoChangePackage(*state, request, [&](QJsonObject& package) {
                      QJsonArray files;
                      for (const QJsonValue& file : package.value("files").toArray())
                          if (file.toObject().value("id").toString() != fileId) files.append(file);
                      package["files"] = files;
                  });
              });

    const QJsonObject payout = seed.value("payout").toObject();
    const QJsonObject preview = seed.value("fee_preview").toObject();
    routes.get("/payments/:id/payout", [payout](const auto&, const auto&) { return dataAnswer(payout); });
    routes.get("/payments/fee-preview", [preview](const auto&, const auto&) { return dataAnswer(preview); });
}

}  // namespace hm::demo
