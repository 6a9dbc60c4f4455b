#pragma once

#include <QProcess>
#include <QString>

class QNetworkAccessManager;

namespace hm::test {

// The demo backend program on a free port, for tests that show screens against its seed data.
class DemoBackendRun {
public:
    DemoBackendRun() = default;
    DemoBackendRun(const DemoBackendRun&) = delete;
    DemoBackendRun& operator=(const DemoBackendRun&) = delete;
    ~DemoBackendRun();

    // hm_demo_backend next to the test program, or in HM_BIN_DIR.
    static QString programPath();
    // Starts the program; false when it is not built or does not come up.
    bool start();
    // "http://127.0.0.1:<port>/api/v1".
    QString apiUrl() const { return api_; }
    // Signs in as `email` with the demo password: the bearer token, empty when refused.
    QString signIn(QNetworkAccessManager& network, const QByteArray& email) const;

private:
    QProcess process_;
    QString api_;
};

}  // namespace hm::test
