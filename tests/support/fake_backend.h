#pragma once

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "support/fake_backend_answer.h"
#include "support/fake_backend_request.h"

class QTcpServer;

namespace hm::test {

// A scripted HTTP backend on the loopback interface for data-source, screen and end-to-end tests, and the
// base of the demo backend program. Routes are method + path from the server root ("/api/v1/clients/:id");
// a route answers from a queue (each request takes the next answer, the last one repeats) or from a handler.
// When several routes match, the one registered last wins, so a test can override a general route.
// Requests with no matching route and no catch-all answer 404 {"message": "Not found"}.
class FakeBackend : public QAbstractHttpServer {
    Q_OBJECT

public:
    using Handler = std::function<Answer(const RecordedRequest&)>;

    // Listens on 127.0.0.1 at a free port.
    explicit FakeBackend(QObject* parent = nullptr);
    FakeBackend(const QHostAddress& address, quint16 port, QObject* parent = nullptr);
    ~FakeBackend() override;

    bool isListening() const;
    QString errorString() const;
    quint16 port() const;
    QString baseUrl() const;  // "http://127.0.0.1:<port>"
    QString apiUrl() const;   // baseUrl() + "/api/v1"

    // method "*" matches every method. Registering the same method and pattern again replaces the route.
    void on(const QByteArray& method, const QString& pattern, const Answer& answer);
    void on(const QByteArray& method, const QString& pattern, const QList<Answer>& answers);
    void on(const QByteArray& method, const QString& pattern, Handler handler);
    // Answers every request that no route matches.
    void setCatchAll(Handler handler);
    void clearRoutes();

    // Off for long runs (the demo program) so memory does not grow with every request.
    void setRecording(bool on);
    QList<RecordedRequest> requests() const;
    // `path` may be a pattern with ":name" segments; method "*" matches every method.
    QList<RecordedRequest> requestsTo(const QByteArray& method, const QString& path) const;
    RecordedRequest lastRequest() const;
    void clearRequests();
    // Runs the event loop until at least n requests are recorded; false on time-out.
    bool waitForRequests(int n, int timeoutMs = 5000);

    // True when `path` fits `pattern`; fills `params` with the ":name" segments.
    static bool matchPath(const QString& pattern, const QString& path,
                          QHash<QString, QString>* params = nullptr);

signals:
    void requestRecorded();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Route {
        QByteArray method;
        QString pattern;
        QList<Answer> answers;
        qsizetype next = 0;
        Handler handler;
    };

    void start(const QHostAddress& address, quint16 port);
    void addRoute(Route route);
    static RecordedRequest record(const QHttpServerRequest& request);
    Answer answerFor(RecordedRequest& request);
    void deliver(const Answer& answer, QTcpSocket* socket);
    static void send(const Answer& answer, QTcpSocket* socket);

    QTcpServer* server_ = nullptr;
    QString error_;
    std::vector<Route> routes_;
    Handler catchAll_;
    bool recording_ = true;
    QList<RecordedRequest> requests_;
};

}  // namespace hm::test
