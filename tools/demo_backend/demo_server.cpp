#include "demo_server.h"

#include <QDir>
#include <QTextStream>

namespace hm::demo {
namespace {

void logLine(const test::RecordedRequest& request, int status) {
    QTextStream out(stdout);
    out << request.method << ' ' << request.path << (request.rawQuery.isEmpty() ? "" : "?")
        << request.rawQuery << " -> " << status << Qt::endl;
}

}  // namespace

bool DemoServer::load(const QString& seedFolder, QString* error) {
    const QDir seed(seedFolder);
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
    addRoutes();
    return true;
}

DemoServer::Handler DemoServer::signedIn(SignedInHandler handler) {
    return [this, handler = std::move(handler)](const test::RecordedRequest& request) {
        const QJsonObject user = auth_.userFor(request);
        const test::Answer answer = user.isEmpty()
                                        ? test::Answer::error(401, QStringLiteral("Unauthenticated."))
                                        : handler(request, user);
        logLine(request, answer.status);
        return answer;
    };
}

DemoServer::Handler DemoServer::collection(
    std::function<test::Answer(const QString&, const test::RecordedRequest&, const QJsonObject&)> handler) {
    return signedIn(
        [this, handler = std::move(handler)](const test::RecordedRequest& request, const QJsonObject& user) {
            const QString name = request.params.value(QStringLiteral("collection"));
            if (!collections_.has(name)) return test::Answer::error(404, QStringLiteral("Not found"));
            return handler(name, request, user);
        });
}

void DemoServer::addRoutes() {
    // Generic collection routes first: the sign-in and health routes registered after them take precedence
    // over the "/api/v1/:collection/:id" pattern.
    const QString list = QStringLiteral("/api/v1/:collection");
    const QString item = QStringLiteral("/api/v1/:collection/:id");
    backend_->on("GET", list, collection([this](const QString& name, const auto& request, const auto&) {
                     return collections_.list(name, request);
                 }));
    backend_->on("POST", list,
                 collection([this](const QString& name, const auto& request, const QJsonObject& user) {
                     return collections_.create(name, request, user.value("company_id").toString());
                 }));
    backend_->on("GET", item, collection([this](const QString& name, const auto& request, const auto&) {
                     return collections_.detail(name, request.params.value("id"));
                 }));
    for (const QByteArray& method : {QByteArray("PUT"), QByteArray("PATCH")}) {
        backend_->on(method, item, collection([this](const QString& name, const auto& request, const auto&) {
                         return collections_.update(name, request.params.value("id"), request);
                     }));
    }
    backend_->on("DELETE", item, collection([this](const QString& name, const auto& request, const auto&) {
                     return collections_.remove(name, request.params.value("id"));
                 }));

    backend_->on("POST", "/api/v1/auth/login", [this](const test::RecordedRequest& request) {
        const test::Answer answer = auth_.login(request, collections_);
        logLine(request, answer.status);
        return answer;
    });
    backend_->on("POST", "/api/v1/auth/logout",
                 signedIn([this](const auto& request, const auto&) { return auth_.logout(request); }));
    backend_->on("GET", "/api/v1/auth/user", signedIn([this](const auto&, const QJsonObject& user) {
                     return auth_.currentUser(user, collections_);
                 }));
    backend_->on("GET", "/api/v1/auth/settings",
                 signedIn([this](const auto&, const QJsonObject& user) { return auth_.settings(user); }));
    backend_->on("PUT", "/api/v1/auth/settings",
                 signedIn([this](const auto& request, const QJsonObject& user) {
                     return auth_.updateSettings(user, request);
                 }));
    backend_->on("GET", "/api/v1/system/health", [](const test::RecordedRequest& request) {
        logLine(request, 200);
        return test::Answer::json(QJsonObject{{"status", "ok"}});
    });
    backend_->setCatchAll([](const test::RecordedRequest& request) {
        logLine(request, 404);
        return test::Answer::error(404, QStringLiteral("Not found"));
    });
}

}  // namespace hm::demo
