#pragma once

#include <QAbstractHttpServer>
#include <QString>
#include <optional>

class QTcpServer;
class QTimer;

namespace hm {

// What the browser brought back from the outside provider's sign-in.
struct OAuthCallbackResult {
    std::optional<QString> token;
    std::optional<QString> userId;
    std::optional<QString> name;
    std::optional<QString> error;

    // A non-empty token and no error (an empty error is still an error).
    bool isSuccess() const { return token && !token->isEmpty() && !error; }
    bool operator==(const OAuthCallbackResult&) const = default;
};

// The one-shot server on 127.0.0.1 (system-chosen port) that receives the browser's return from the
// outside sign-in. Only "GET /callback" carrying the state we generated counts; other paths get 404 and
// other methods or a wrong state are refused, and the server keeps waiting. The first accepted callback
// ends it: the page is answered, the server closes and `finished` is emitted once.
class OAuthLoopbackServer : public QAbstractHttpServer {
    Q_OBJECT

public:
    explicit OAuthLoopbackServer(QString expectedState, QObject* parent = nullptr);
    ~OAuthLoopbackServer() override;

    // Throws std::runtime_error when the loopback port cannot be bound.
    quint16 listenOnLoopback();
    void close();
    bool isListening() const;

    // After `ms` without an accepted callback the server closes and `finished` comes without a result.
    void startTimeout(int ms);
    bool isFinished() const { return done_; }
    const std::optional<OAuthCallbackResult>& result() const { return result_; }

    static QByteArray resultPage(bool success);

signals:
    // Once: after the first accepted callback or the time-out, whichever came first.
    void finished();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    QString expectedState_;
    QTcpServer* server_ = nullptr;
    QTimer* timeout_ = nullptr;
    bool done_ = false;
    std::optional<OAuthCallbackResult> result_;
};

}  // namespace hm
