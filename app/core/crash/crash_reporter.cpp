#include "core/crash/crash_reporter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUuid>
#include <stdexcept>
#include <utility>

#include "core/crash/noise_filter.h"
#include "core/crash/sentry_event_throttle.h"

namespace hm {

std::optional<CrashDsn> CrashDsn::parse(const QString& dsn) {
    const QUrl url(dsn.trimmed(), QUrl::StrictMode);
    static const QRegularExpression key(QStringLiteral("^[0-9a-f]{32}$"));
    static const QRegularExpression project(QStringLiteral("^/(\\d+)$"));
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return std::nullopt;
    if (!key.match(url.userName()).hasMatch()) return std::nullopt;
    const auto match = project.match(url.path());
    if (!match.hasMatch()) return std::nullopt;

    CrashDsn parsed;
    parsed.publicKey = url.userName();
    parsed.projectId = match.captured(1);
    QUrl store;
    store.setScheme(QStringLiteral("https"));
    store.setHost(url.host());
    if (url.port() != -1) store.setPort(url.port());
    store.setPath(QStringLiteral("/api/%1/store/").arg(parsed.projectId));
    parsed.storeUrl = store;
    return parsed;
}

CrashReporterOptions CrashReporterOptions::fromBuild() {
    CrashReporterOptions options;
    options.dsn = QStringLiteral(HM_CRASH_DSN);
    options.environment = QStringLiteral(HM_CRASH_ENVIRONMENT);
    options.tracesSampleRate = HM_CRASH_SAMPLE_RATE;
    options.release = QStringLiteral("hollowmere@" HM_VERSION "+" HM_BUILD_NUMBER);
    return options;
}

CrashReporter& CrashReporter::instance() {
    static CrashReporter reporter;
    return reporter;
}

QCoro::Task<void> CrashReporter::start(CrashReporterOptions options, std::function<void()> appRunner) {
    options_ = std::move(options);
    dsn_.reset();
    if (!options_.dsn.trimmed().isEmpty()) {
        dsn_ = CrashDsn::parse(options_.dsn);
        if (!dsn_) throw std::invalid_argument("the crash-report DSN is malformed");
        if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    }
    if (appRunner) appRunner();
    co_return;
}

CrashReporter::Observer CrashReporter::setObserver(Observer observer) {
    return std::exchange(observer_, std::move(observer));
}

bool CrashReporter::capture(CrashEvent event) {
    if (observer_) observer_(event);
    if (!dsn_) return false;
    if (!event.timestamp.isValid()) event.timestamp = QDateTime::currentDateTimeUtc();
    auto filtered =
        dropEnvironmentNoise(std::move(event), SentryEventThrottle::instance(), QDateTime::currentDateTime());
    if (!filtered) return false;

    QNetworkRequest request(dsn_->storeUrl);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("X-Sentry-Auth",
                         QStringLiteral("Sentry sentry_version=7, sentry_client=hollowmere/%1, sentry_key=%2")
                             .arg(QStringLiteral(HM_VERSION), dsn_->publicKey)
                             .toLatin1());
    QNetworkReply* reply = network_->post(request, payloadFor(*filtered));
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    return true;
}

bool CrashReporter::captureException(const QString& type, const QString& value) {
    CrashEvent event;
    event.exceptions.push_back({type, value, {}});
    return capture(std::move(event));
}

bool CrashReporter::captureMessage(const QString& message) {
    CrashEvent event;
    event.message = message;
    event.level = QStringLiteral("info");
    return capture(std::move(event));
}

QByteArray CrashReporter::payloadFor(const CrashEvent& event) const {
    QJsonObject body;
    body.insert(QStringLiteral("event_id"), QUuid::createUuid().toString(QUuid::Id128));
    body.insert(QStringLiteral("timestamp"), event.timestamp.toUTC().toString(Qt::ISODateWithMs));
    body.insert(QStringLiteral("platform"), event.platform);
    body.insert(QStringLiteral("level"), event.level);
    body.insert(QStringLiteral("environment"), options_.environment);
    if (!options_.release.isEmpty()) body.insert(QStringLiteral("release"), options_.release);
    if (!event.message.isEmpty()) body.insert(QStringLiteral("message"), event.message);
    if (!event.transaction.isEmpty()) body.insert(QStringLiteral("transaction"), event.transaction);
    if (!event.exceptions.empty()) {
        QJsonArray values;
        for (const CrashException& exception : event.exceptions) {
            QJsonArray frames;
            for (const CrashFrame& frame : exception.frames) {
                frames.append(QJsonObject{{QStringLiteral("filename"), frame.fileName},
                                          {QStringLiteral("abs_path"), frame.absolutePath},
                                          {QStringLiteral("function"), frame.function},
                                          {QStringLiteral("in_app"), frame.inApp}});
            }
            values.append(
                QJsonObject{{QStringLiteral("type"), exception.type},
                            {QStringLiteral("value"), exception.value},
                            {QStringLiteral("stacktrace"), QJsonObject{{QStringLiteral("frames"), frames}}}});
        }
        body.insert(QStringLiteral("exception"), QJsonObject{{QStringLiteral("values"), values}});
    }
    if (!event.breadcrumbs.isEmpty()) {
        QJsonArray crumbs;
        for (const QString& message : event.breadcrumbs)
            crumbs.append(QJsonObject{{QStringLiteral("message"), message}});
        body.insert(QStringLiteral("breadcrumbs"), QJsonObject{{QStringLiteral("values"), crumbs}});
    }
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

}  // namespace hm
