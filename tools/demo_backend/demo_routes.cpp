#include "demo_routes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

#include "demo_auth.h"
#include "support/fake_backend.h"

namespace hm::demo {

DemoRoutes::DemoRoutes(test::FakeBackend& backend, DemoCollections& collections, QString seedFolder)
    : backend_(backend), collections_(collections), seedFolder_(std::move(seedFolder)) {}

void DemoRoutes::logLine(const test::RecordedRequest& request, int status) {
    QTextStream out(stdout);
    out << request.method << ' ' << request.path << (request.rawQuery.isEmpty() ? "" : "?")
        << request.rawQuery << " -> " << status << Qt::endl;
}

void DemoRoutes::on(const QByteArray& method, const QString& path, Handler handler) {
    backend_.on(method, QStringLiteral("/api/v1") + path,
                [this, handler = std::move(handler)](const test::RecordedRequest& request) {
                    const QJsonObject user = auth_ ? auth_->userFor(request) : QJsonObject();
                    const test::Answer answer =
                        user.isEmpty() ? test::Answer::error(401, QStringLiteral("Unauthenticated."))
                                       : handler(request, user);
                    logLine(request, answer.status);
                    return answer;
                });
}

void DemoRoutes::publicGet(const QString& path,
                           std::function<test::Answer(const test::RecordedRequest&)> handler) {
    backend_.on("GET", QStringLiteral("/api/v1") + path,
                [handler = std::move(handler)](const test::RecordedRequest& request) {
                    const test::Answer answer = handler(request);
                    logLine(request, answer.status);
                    return answer;
                });
}

QJsonObject DemoRoutes::document(const QString& area) const {
    QFile file(QDir(seedFolder_).filePath(QStringLiteral("areas/%1.json").arg(area)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

test::Answer dataAnswer(const QJsonValue& value, int status) {
    return test::Answer::json(QJsonObject{{"data", value}}, status);
}

}  // namespace hm::demo
