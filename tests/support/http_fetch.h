#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>
#include <QString>

class QNetworkAccessManager;

namespace hm::test {

// A plain HTTP call for tests that check a server without the app's client in between.
struct HttpCall {
    QByteArray method = "GET";
    QString url;
    QByteArray body = {};
    QList<QPair<QByteArray, QByteArray>> headers = {};
    int transferTimeoutMs = 0;  // 0: no time-out of the transfer
};

struct HttpResult {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    qint64 elapsedMs = 0;
};

// Sends the call and runs the event loop until the answer is complete (or 10 s pass).
HttpResult httpFetch(QNetworkAccessManager& network, const HttpCall& call);

}  // namespace hm::test
