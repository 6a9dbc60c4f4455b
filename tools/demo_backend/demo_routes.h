#pragma once

#include <QJsonObject>
#include <QString>
#include <functional>

#include "support/fake_backend_answer.h"
#include "support/fake_backend_request.h"

namespace hm::test {
class FakeBackend;
}

namespace hm::demo {

class DemoAuth;
class DemoCollections;

// What an area of the demo backend registers its endpoints with: every route answers 401 without a valid
// sign-in, is logged with its status, and reaches the shared demo data. Each area keeps its fixed answers in
// <seed>/areas/<area>.json (one JSON object), read by document().
class DemoRoutes {
public:
    using Handler = std::function<test::Answer(const test::RecordedRequest&, const QJsonObject& user)>;

    DemoRoutes(test::FakeBackend& backend, DemoCollections& collections, QString seedFolder);

    // `path` is under "/api/v1" and may hold ":name" segments; a later route wins over an earlier one.
    void on(const QByteArray& method, const QString& path, Handler handler);
    void get(const QString& path, Handler handler) { on("GET", path, std::move(handler)); }
    void post(const QString& path, Handler handler) { on("POST", path, std::move(handler)); }
    void put(const QString& path, Handler handler) { on("PUT", path, std::move(handler)); }
    // A GET that needs no sign-in: stored pictures are fetched by plain links, as from a file store.
    void publicGet(const QString& path, std::function<test::Answer(const test::RecordedRequest&)> handler);

    DemoCollections& collections() { return collections_; }
    // The area's seed object; empty when the file is missing or is not a JSON object.
    QJsonObject document(const QString& area) const;

    void setAuth(const DemoAuth* auth) { auth_ = auth; }
    static void logLine(const test::RecordedRequest& request, int status);

private:
    test::FakeBackend& backend_;
    DemoCollections& collections_;
    QString seedFolder_;
    const DemoAuth* auth_ = nullptr;
};

// {"data": value}, the envelope most endpoints answer with.
test::Answer dataAnswer(const QJsonValue& value, int status = 200);

}  // namespace hm::demo
