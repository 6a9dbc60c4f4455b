#pragma once

#include <QObject>

class QTcpServer;

namespace hm {

// Serves the camera page to the embedded browser: bound to 127.0.0.1 on a port the system picks, every
// request answered with the page and closed. Each capture screen owns its own server.
class CameraPageServer : public QObject {
public:
    explicit CameraPageServer(QObject* parent = nullptr);
    ~CameraPageServer() override;

    bool start();
    quint16 port() const;
    // "http://127.0.0.1:<port>": the only origin the camera is granted to.
    QString origin() const;
    static const QByteArray& page();

private:
    QTcpServer* server_;
};

}  // namespace hm
