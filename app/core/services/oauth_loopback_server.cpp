#include "core/services/oauth_loopback_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTimer>
#include <QUrlQuery>
#include <stdexcept>

namespace hm {

OAuthLoopbackServer::OAuthLoopbackServer(QString expectedState, QObject* parent)
    : QAbstractHttpServer(parent), expectedState_(std::move(expectedState)) {}

OAuthLoopbackServer::~OAuthLoopbackServer() = default;

quint16 OAuthLoopbackServer::listenOnLoopback() {
    auto* server = new QTcpServer(this);
    if (!server->listen(QHostAddress::LocalHost, 0)) {
        const QString error = server->errorString();
        delete server;
        throw std::runtime_error(("the sign-in callback server could not start: " + error).toStdString());
    }
    server_ = server;
    bind(server_);
    return server_->serverPort();
}

void OAuthLoopbackServer::close() {
    if (server_) server_->close();
}

bool OAuthLoopbackServer::isListening() const {
    return server_ && server_->isListening();
}

void OAuthLoopbackServer::startTimeout(int ms) {
    if (!timeout_) {
        timeout_ = new QTimer(this);
        timeout_->setSingleShot(true);
        connect(timeout_, &QTimer::timeout, this, [this] {
            if (done_) return;
            done_ = true;
            close();
            emit finished();
        });
    }
    timeout_->start(ms);
}

QByteArray OAuthLoopbackServer::resultPage(bool success) {
    const QByteArray colour = success ? "#2e7d32" : "#d32f2f";
    const QByteArray heading = success ? "Login Successful!" : "Authentication Failed";
    const QByteArray paragraph = success ? "You can close this tab and return to the app."
                                         : "An error occurred. Please try again in the app.";
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Hollowmere</title><style>"
           "body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;"
           "background:#f5f5f5;font-family:sans-serif}"
           ".card{background:#fff;border-radius:12px;box-shadow:0 4px 16px rgba(0,0,0,.1);padding:32px 40px;"
           "text-align:center}"
           "h1{color:" +
           colour + ";margin:0 0 12px}p{color:#666;margin:0}</style></head><body><div class=\"card\"><h1>" +
           heading + "</h1><p>" + paragraph + "</p></div></body></html>\n";
}

bool OAuthLoopbackServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    if (done_) {
        responder.write(QByteArray("Gone"), "text/plain", QHttpServerResponder::StatusCode::Gone);
        return true;
    }
    if (request.url().path() != u"/callback") {
        responder.write(QByteArray("Not found"), "text/plain", QHttpServerResponder::StatusCode::NotFound);
        return true;
    }
    if (request.method() != QHttpServerRequest::Method::Get) {
        responder.write(QByteArray("Method not allowed"), "text/plain",
                        QHttpServerResponder::StatusCode::MethodNotAllowed);
        return true;
    }
    const QUrlQuery query(request.url());
    // A callback without our state did not come from the sign-in we started (another page on this
    // machine can reach a loopback port too).
    if (query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != expectedState_) {
        responder.write(QByteArray("Invalid sign-in response"), "text/plain",
                        QHttpServerResponder::StatusCode::BadRequest);
        return true;
    }
    auto value = [&query](const QString& key) -> std::optional<QString> {
        if (!query.hasQueryItem(key)) return std::nullopt;
        return query.queryItemValue(key, QUrl::FullyDecoded);
    };
    result_ = OAuthCallbackResult{value(QStringLiteral("token")), value(QStringLiteral("user_id")),
                                  value(QStringLiteral("name")), value(QStringLiteral("error"))};
    done_ = true;
    if (timeout_) timeout_->stop();
    responder.write(resultPage(result_->isSuccess()), "text/html; charset=utf-8",
                    QHttpServerResponder::StatusCode::Ok);
    close();
    emit finished();
    return true;
}

void OAuthLoopbackServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket)
        .write(QByteArray("Not found"), "text/plain", QHttpServerResponder::StatusCode::NotFound);
}

}  // namespace hm
