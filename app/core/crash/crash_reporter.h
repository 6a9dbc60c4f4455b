#pragma once

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "core/crash/crash_event.h"

namespace hm {

// A parsed crash-report DSN: https://<32 hex public key>@<host>/<numeric project id>.
struct CrashDsn {
    QString publicKey;
    QUrl storeUrl;
    QString projectId;

    // Nothing for an empty or malformed DSN; only https addresses are accepted.
    static std::optional<CrashDsn> parse(const QString& dsn);
};

struct CrashReporterOptions {
    QString dsn;  // empty: crash reporting is off
    QString environment = QStringLiteral("production");
    double tracesSampleRate = 0.2;
    QString release;

    static CrashReporterOptions fromBuild();
};

// Our own small client of the crash-report service: filters each event through the noise rules and the
// throttle, then posts it to the service's store endpoint. Sending is best effort and never throws.
class CrashReporter {
public:
    static CrashReporter& instance();

    // Starts the client and then calls the runner. Throws std::invalid_argument for a malformed DSN; with an
    // empty DSN reporting stays off and the runner is called at once.
    QCoro::Task<void> start(CrashReporterOptions options, std::function<void()> appRunner);

    bool enabled() const { return dsn_.has_value(); }
    const CrashReporterOptions& options() const { return options_; }

    // True when the event passed the filter and was handed to the network.
    bool capture(CrashEvent event);
    bool captureException(const QString& type, const QString& value);
    bool captureMessage(const QString& message);

    // The JSON body for one event, as the store endpoint takes it.
    QByteArray payloadFor(const CrashEvent& event) const;

    // Sees every event handed to the client, before the filter and whether or not reporting is on, so tests
    // can read what the application reports. Returns the previous observer so it can be restored.
    using Observer = std::function<void(const CrashEvent&)>;
    Observer setObserver(Observer observer);

private:
    Observer observer_;
    CrashReporterOptions options_;
    std::optional<CrashDsn> dsn_;
    std::unique_ptr<QNetworkAccessManager> network_;
};

}  // namespace hm
