#include "support/fake_backend.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHttpServerRequest>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace hm::test {
namespace {

QByteArray reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 409:
            return "Conflict";
        case 422:
            return "Unprocessable Entity";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            return "Status";
    }
}

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
        case QHttpServerRequest::Method::Get:
            return "GET";
        case QHttpServerRequest::Method::Put:
            return "PUT";
        case QHttpServerRequest::Method::Delete:
            return "DELETE";
        case QHttpServerRequest::Method::Post:
            return "POST";
        case QHttpServerRequest::Method::Head:
            return "HEAD";
        case QHttpServerRequest::Method::Options:
            return "OPTIONS";
        case QHttpServerRequest::Method::Patch:
            return "PATCH";
        case QHttpServerRequest::Method::Connect:
            return "CONNECT";
        case QHttpServerRequest::Method::Trace:
            return "TRACE";
        default:
            return "UNKNOWN";
    }
}

// Query pairs as sent: split on '&' and the first '=', percent-decoded; '+' stays a plus sign.
QList<QPair<QString, QString>> splitQuery(const QByteArray& rawQuery) {
    QList<QPair<QString, QString>> pairs;
    if (rawQuery.isEmpty()) return pairs;
    for (const QByteArray& item : rawQuery.split('&')) {
        const qsizetype eq = item.indexOf('=');
        const QByteArray key = eq < 0 ? item : item.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : item.mid(eq + 1);
        pairs.append({QUrl::fromPercentEncoding(key), QUrl::fromPercentEncoding(value)});
    }
    return pairs;
}

bool methodMatches(const QByteArray& routeMethod, const QByteArray& method) {
    return routeMethod == "*" || routeMethod.compare(method, Qt::CaseInsensitive) == 0;
}

}  // namespace

FakeBackend::FakeBackend(QObject* parent) : FakeBackend(QHostAddress::LocalHost, 0, parent) {}

FakeBackend::FakeBackend(const QHostAddress& address, quint16 port, QObject* parent)
    : QAbstractHttpServer(parent) {
    start(address, port);
}

FakeBackend::~FakeBackend() = default;

void FakeBackend::start(const QHostAddress& address, quint16 port) {
    auto* server = new QTcpServer(this);
    if (!server->listen(address, port)) {
        error_ = server->errorString();
        delete server;
        return;
    }
    server_ = server;
    bind(server_);
}

bool FakeBackend::isListening() const {
    return server_ != nullptr && server_->isListening();
}

QString FakeBackend::errorString() const {
    return error_;
}

quint16 FakeBackend::port() const {
    return server_ ? server_->serverPort() : 0;
}

QString FakeBackend::baseUrl() const {
    const QHostAddress address = server_ ? server_->serverAddress() : QHostAddress(QHostAddress::LocalHost);
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QStringLiteral("[%1]").arg(address.toString())
                             : address.toString();
    return QStringLiteral("http://%1:%2").arg(host).arg(port());
}

QString FakeBackend::apiUrl() const {
    return baseUrl() + QStringLiteral("/api/v1");
}

void FakeBackend::on(const QByteArray& method, const QString& pattern, const Answer& answer) {
    on(method, pattern, QList<Answer>{answer});
}

void FakeBackend::on(const QByteArray& method, const QString& pattern, const QList<Answer>& answers) {
    Route route;
    route.method = method;
    route.pattern = pattern;
    route.answers = answers.isEmpty() ? QList<Answer>{Answer::empty()} : answers;
    addRoute(std::move(route));
}

void FakeBackend::on(const QByteArray& method, const QString& pattern, Handler handler) {
    Route route;
    route.method = method;
    route.pattern = pattern;
    route.handler = std::move(handler);
    addRoute(std::move(route));
}

void FakeBackend::addRoute(Route route) {
    std::erase_if(routes_, [&](const Route& existing) {
        return existing.method.compare(route.method, Qt::CaseInsensitive) == 0 &&
               existing.pattern == route.pattern;
    });
    routes_.push_back(std::move(route));
}

void FakeBackend::setCatchAll(Handler handler) {
    catchAll_ = std::move(handler);
}

void FakeBackend::clearRoutes() {
    routes_.clear();
    catchAll_ = nullptr;
}

void FakeBackend::setRecording(bool on) {
    recording_ = on;
}

QList<RecordedRequest> FakeBackend::requests() const {
    return requests_;
}

QList<RecordedRequest> FakeBackend::requestsTo(const QByteArray& method, const QString& path) const {
    QList<RecordedRequest> found;
    for (const RecordedRequest& request : requests_) {
        if (methodMatches(method, request.method) && matchPath(path, request.path)) found.append(request);
    }
    return found;
}

RecordedRequest FakeBackend::lastRequest() const {
    return requests_.isEmpty() ? RecordedRequest{} : requests_.last();
}

void FakeBackend::clearRequests() {
    requests_.clear();
}

bool FakeBackend::waitForRequests(int n, int timeoutMs) {
    if (requests_.size() >= n) return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &FakeBackend::requestRecorded, &loop, [&] {
        if (requests_.size() >= n) loop.quit();
    });
    timer.start(timeoutMs);
    loop.exec();
    return requests_.size() >= n;
}

bool FakeBackend::matchPath(const QString& pattern, const QString& path, QHash<QString, QString>* params) {
    const QStringList want = pattern.split(u'/');
    const QStringList have = path.split(u'/');
    if (want.size() != have.size()) return false;
    QHash<QString, QString> found;
    for (qsizetype i = 0; i < want.size(); ++i) {
        if (want.at(i).startsWith(u':') && want.at(i).size() > 1) {
            if (have.at(i).isEmpty()) return false;
            found.insert(want.at(i).mid(1), have.at(i));
        } else if (want.at(i) != have.at(i)) {
            return false;
        }
    }
    if (params) *params = found;
    return true;
}

RecordedRequest FakeBackend::record(const QHttpServerRequest& request) {
    RecordedRequest recorded;
    recorded.method = methodName(request.method());
    recorded.body = request.body();
    // Qt's request keeps header order, spelling and repeats; the URL keeps the query as sent except that
    // needlessly escaped letters and digits come back plain (%41 reads as A), which no client relies on.
    // Encoded slashes stay encoded, so an id that holds "/" remains one segment for the routes.
    recorded.path = request.url().path(QUrl::PrettyDecoded);
    recorded.rawQuery = request.url().query(QUrl::FullyEncoded).toUtf8();
    recorded.headers = request.headers();
    recorded.query = splitQuery(recorded.rawQuery);
    return recorded;
}

Answer FakeBackend::answerFor(RecordedRequest& request) {
    for (auto it = routes_.rbegin(); it != routes_.rend(); ++it) {
        QHash<QString, QString> params;
        if (!methodMatches(it->method, request.method) || !matchPath(it->pattern, request.path, &params))
            continue;
        request.params = params;
        if (it->handler) return it->handler(request);
        const Answer answer = it->answers.at(qMin(it->next, it->answers.size() - 1));
        if (it->next < it->answers.size()) ++it->next;
        return answer;
    }
    if (catchAll_) return catchAll_(request);
    return Answer::error(404, QStringLiteral("Not found"));
}

bool FakeBackend::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    RecordedRequest recorded = record(request);
    const Answer answer = answerFor(recorded);
    if (recording_) requests_.append(recorded);
    deliver(answer, socket);
    emit requestRecorded();
    return true;
}

void FakeBackend::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    // Never reached: handleRequest answers everything, unscripted requests included.
    Q_UNUSED(request);
    send(Answer::error(404, QStringLiteral("Not found")), socket);
}

void FakeBackend::deliver(const Answer& answer, QTcpSocket* socket) {
    if (answer.delayMs <= 0) {
        send(answer, socket);
        return;
    }
    // The client may give up while we wait; the socket is then gone and nothing is sent.
    QTimer::singleShot(answer.delayMs, this, [answer, target = QPointer<QTcpSocket>(socket)] {
        if (target && target->state() == QAbstractSocket::ConnectedState) send(answer, target);
    });
}

void FakeBackend::send(const Answer& answer, QTcpSocket* socket) {
    switch (answer.failure) {
        case Answer::Failure::Hang:
            return;
        case Answer::Failure::Drop:
            socket->abort();
            return;
        default:
            break;
    }
    QByteArray head =
        "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
    bool hasType = false;
    for (const auto& [name, value] : answer.headers) {
        if (name.compare("content-length", Qt::CaseInsensitive) == 0) continue;
        if (name.compare("content-type", Qt::CaseInsensitive) == 0) hasType = true;
        head += name + ": " + value + "\r\n";
    }
    if (!hasType && !answer.body.isEmpty()) head += "Content-Type: application/json\r\n";
    const bool truncated = answer.failure == Answer::Failure::TruncatedBody;
    const qint64 length =
        truncated ? qMax<qint64>(answer.declaredLength, answer.body.size() + 1) : answer.body.size();
    head += "Content-Length: " + QByteArray::number(length) + "\r\n\r\n";
    socket->write(head);
    socket->write(answer.body);
    if (truncated) socket->disconnectFromHost();
}

}  // namespace hm::test
