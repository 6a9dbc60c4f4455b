#include "demo_server.h"

#include <QDir>

#include "demo_areas.h"

namespace hm::demo {
namespace {

test::Answer collectionNotFound() {
    return test::Answer::error(404, QStringLiteral("Not found"));
}

// The key a child record names its parent by: "clients" -> "client_id", "companies" -> "company_id".
QString parentKey(const QString& parentCollection) {
    if (parentCollection.endsWith(QLatin1String("ies"))) return parentCollection.chopped(3) + "y_id";
    if (parentCollection.endsWith(u's')) return parentCollection.chopped(1) + "_id";
    return parentCollection + "_id";
}

}  // namespace

bool DemoServer::load(const QString& seedFolder, QString* error) {
    const QDir seed(seedFolder);
    seedFolder_ = seed.absolutePath();
    return collections_.load(seed.filePath(QStringLiteral("collections")), error) &&
           auth_.load(seed.filePath(QStringLiteral("users.json")), error);
}

bool DemoServer::listen(const QHostAddress& address, quint16 port, QString* error) {
    backend_ = std::make_unique<test::FakeBackend>(address, port);
    if (!backend_->isListening()) {
        *error = backend_->errorString();
        return false;
    }
    // A demo runs for hours; keeping every request would only grow memory.
    backend_->setRecording(false);
    routes_ = std::make_unique<DemoRoutes>(*backend_, collections_, seedFolder_);
    routes_->setAuth(&auth_);
    addRoutes();
    return true;
}

void DemoServer::addCollectionRoutes() {
    DemoRoutes& r = *routes_;
    const auto known = [this](const test::RecordedRequest& request, const char* param) {
        return collections_.has(request.params.value(QString::fromLatin1(param)));
    };
    r.get("/:collection", [this, known](const auto& request, const auto&) {
        if (!known(request, "collection")) return collectionNotFound();
        return collections_.list(request.params.value("collection"), request);
    });
    r.post("/:collection", [this, known](const auto& request, const QJsonObject& user) {
        if (!known(request, "collection")) return collectionNotFound();
        return collections_.create(request.params.value("collection"), request,
                                   user.value("company_id").toString());
    });
    r.get("/:collection/:id", [this, known](const auto& request, const auto&) {
        if (!known(request, "collection")) return collectionNotFound();
        return collections_.detail(request.params.value("collection"), request.params.value("id"));
    });
    for (const QByteArray& method : {QByteArray("PUT"), QByteArray("PATCH")}) {
        r.on(method, "/:collection/:id", [this, known](const auto& request, const auto&) {
            if (!known(request, "collection")) return collectionNotFound();
            return collections_.update(request.params.value("collection"), request.params.value("id"),
                                       request);
        });
    }
    r.on("DELETE", "/:collection/:id", [this, known](const auto& request, const auto&) {
        if (!known(request, "collection")) return collectionNotFound();
        return collections_.remove(request.params.value("collection"), request.params.value("id"));
    });
    // A parent's own list ("/clients/7/contacts": the contacts with "client_id" 7) and creating in it.
    r.get("/:parent/:id/:collection", [this, known](const auto& request, const auto&) {
        if (!known(request, "parent") || !known(request, "collection")) return collectionNotFound();
        const QString parent = request.params.value("parent");
        if (collections_.find(parent, request.params.value("id")).isEmpty()) return collectionNotFound();
        return collections_.list(request.params.value("collection"), request,
                                 QJsonObject{{parentKey(parent), request.params.value("id")}});
    });
    r.post("/:parent/:id/:collection", [this, known](const auto& request, const QJsonObject& user) {
        if (!known(request, "parent") || !known(request, "collection")) return collectionNotFound();
        const QString parent = request.params.value("parent");
        if (collections_.find(parent, request.params.value("id")).isEmpty()) return collectionNotFound();
        return collections_.create(request.params.value("collection"), request,
                                   user.value("company_id").toString(),
                                   QJsonObject{{parentKey(parent), request.params.value("id")}});
    });
}

void DemoServer::addRoutes() {
    // Generic collection routes first: every route registered after them takes precedence over the
    // "/:collection/:id" patterns.
    addCollectionRoutes();
    addAccountArea(*routes_);
    addTodayArea(*routes_);
    addClientsArea(*routes_);
    addCompanySettingsArea(*routes_);
    addProjectsBoardArea(*routes_);
    addTrashArea(*routes_);
    addSuppliersArea(*routes_);
    addJobPurchasingArea(*routes_);
    addBillingArea(*routes_);
    // After the Today area: the unread count is worked out from the conversations.
    addMessagesArea(*routes_);
    addEstimatesArea(*routes_);
    addDocumentsArea(*routes_);
    addCalendarArea(*routes_);
    addActivityVisitArea(*routes_);  // after the calendar: its visit routes replace the empty stubs
    addTimeClockArea(*routes_);
    addCrewTimeArea(*routes_);
    addLocationArea(*routes_);
    addPlanningArea(*routes_);
    addPaymentsArea(*routes_);
    addQuotesArea(*routes_);
    addProjectDetailArea(*routes_);
    addProjectMoneyArea(*routes_);
    addCompanyArea(*routes_);

    backend_->on("POST", "/api/v1/auth/login", [this](const test::RecordedRequest& request) {
        const test::Answer answer = auth_.login(request, collections_);
        DemoRoutes::logLine(request, answer.status);
        return answer;
    });
    DemoRoutes& r = *routes_;
    r.post("/auth/logout", [this](const auto& request, const auto&) { return auth_.logout(request); });
    r.get("/auth/user",
          [this](const auto&, const QJsonObject& user) { return auth_.currentUser(user, collections_); });
    r.get("/auth/settings", [this](const auto&, const QJsonObject& user) { return auth_.settings(user); });
    r.put("/auth/settings", [this](const auto& request, const QJsonObject& user) {
        return auth_.updateSettings(user, request);
    });
    backend_->on("GET", "/api/v1/system/health", [](const test::RecordedRequest& request) {
        DemoRoutes::logLine(request, 200);
        return test::Answer::json(QJsonObject{{"status", "ok"}});
    });
    backend_->setCatchAll([](const test::RecordedRequest& request) {
        DemoRoutes::logLine(request, 404);
        return collectionNotFound();
    });
}

}  // namespace hm::demo
