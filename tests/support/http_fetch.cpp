#include "support/http_fetch.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QTimer>

namespace hm::test {

HttpResult httpFetch(QNetworkAccessManager& network, const HttpCall& call) {
    QNetworkRequest request{QUrl(call.url)};
    for (const auto& [name, value] : call.headers) request.setRawHeader(name, value);
    if (call.transferTimeoutMs > 0) request.setTransferTimeout(call.transferTimeoutMs);
    QElapsedTimer timer;
    timer.start();
    QNetworkReply* reply = network.sendCustomRequest(request, call.method, call.body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) loop.exec();
    HttpResult result;
    result.error = reply->error();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen()) result.body = reply->readAll();
    result.contentType = reply->rawHeader("Content-Type");
    result.elapsedMs = timer.elapsed();
    reply->deleteLater();
    return result;
}

}  // namespace hm::test
