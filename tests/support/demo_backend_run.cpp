#include "support/demo_backend_run.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include "support/http_fetch.h"

namespace hm::test {

DemoBackendRun::~DemoBackendRun() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(3000);
}

QString DemoBackendRun::programPath() {
    const QString dir = qEnvironmentVariableIsSet("HM_BIN_DIR") ? qEnvironmentVariable("HM_BIN_DIR")
                                                                : QCoreApplication::applicationDirPath();
    return dir + QStringLiteral("/hm_demo_backend");
}

bool DemoBackendRun::start() {
    if (!QFileInfo::exists(programPath())) return false;
    process_.start(programPath(), {QStringLiteral("--port"), QStringLiteral("0")});
    if (!process_.waitForStarted(5000)) return false;
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(5000)) return false;
    }
    // The first line names the address: "... http://127.0.0.1:<port>/api/v1".
    api_ = QString::fromUtf8(process_.readLine()).trimmed().section(u' ', -1);
    return api_.startsWith(QStringLiteral("http://127.0.0.1:"));
}

QString DemoBackendRun::signIn(QNetworkAccessManager& network, const QByteArray& email) const {
    const QByteArray body =
        QJsonDocument(QJsonObject{{"email", QString::fromUtf8(email)}, {"password", "demo1234"}}).toJson();
    const HttpResult login = httpFetch(network, {.method = "POST",
                                                 .url = api_ + QStringLiteral("/auth/login"),
                                                 .body = body,
                                                 .headers = {{"Content-Type", "application/json"}}});
    if (login.status != 200) return {};
    return QJsonDocument::fromJson(login.body).object().value("token").toString();
}

}  // namespace hm::test
