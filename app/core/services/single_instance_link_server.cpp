#include "core/services/single_instance_link_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace hm {

SingleInstanceLinkServer::SingleInstanceLinkServer(QString serverName, QObject* parent)
    : LinkSource(parent), serverName_(std::move(serverName)) {}

SingleInstanceLinkServer::~SingleInstanceLinkServer() = default;

QString SingleInstanceLinkServer::defaultServerName() {
    const QByteArray home = QDir::homePath().toUtf8();
    const QByteArray digest = QCryptographicHash::hash(home, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("hollowmere-links-") + QString::fromLatin1(digest);
}

bool SingleInstanceLinkServer::isProgramLink(const QString& text) {
    return text.startsWith(u"hollowmere:", Qt::CaseInsensitive);
}

bool SingleInstanceLinkServer::listen() {
    if (server_ && server_->isListening()) return true;
    if (!server_) {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_, &QLocalServer::newConnection, this, &SingleInstanceLinkServer::acceptConnections);
    }
    // Ask first: listening would take the name over from a running instance. A name that nobody answers
    // is a socket left behind by an instance that crashed.
    QLocalSocket probe;
    probe.connectToServer(serverName_);
    if (probe.waitForConnected(500)) return false;
    QLocalServer::removeServer(serverName_);
    return server_->listen(serverName_);
}

bool SingleInstanceLinkServer::isListening() const {
    return server_ && server_->isListening();
}

void SingleInstanceLinkServer::offerArguments(const QStringList& arguments) {
    for (const QString& argument : arguments)
        if (isProgramLink(argument)) emit linkReceived(QUrl(argument));
}

bool SingleInstanceLinkServer::sendToRunningInstance(const QStringList& links, const QString& serverName,
                                                     int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs)) return false;
    for (const QString& link : links)
        if (isProgramLink(link)) socket.write(link.toUtf8() + '\n');
    socket.flush();
    const bool written = socket.bytesToWrite() == 0 || socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
    return written;
}

void SingleInstanceLinkServer::acceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readLines(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            readLines(socket);
            socket->deleteLater();
        });
        readLines(socket);
    }
}

void SingleInstanceLinkServer::readLines(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(kMaxLineBytes + 1).trimmed();
        const QString text = QString::fromUtf8(line);
        if (line.size() > kMaxLineBytes || !isProgramLink(text)) {
            emit streamError(QStringLiteral("ignored a message that is not a program link"));
            continue;
        }
        emit linkReceived(QUrl(text));
    }
    // A sender that never ends its line cannot make us buffer without limit.
    if (socket->bytesAvailable() > kMaxLineBytes) {
        emit streamError(QStringLiteral("dropped an oversized message"));
        socket->abort();
    }
}

}  // namespace hm
