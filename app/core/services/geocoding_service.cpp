#include "core/services/geocoding_service.h"

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>
#include <memory>
#include <set>
#include <stdexcept>

#include "core/log/debug_console.h"
#include "core/time/clock.h"

namespace hm {
namespace {

QString normalised(const QString& address) {
    return address.trimmed().toLower();
}

QString withoutTrailingComma(QString text) {
    static const QRegularExpression trailingComma(QStringLiteral(",\\s*$"));
    return text.remove(trailingComma);
}

double coordinate(const QJsonValue& value) {
    bool ok = false;
    const double number = value.toString().toDouble(&ok);
    if (!value.isString() || !ok) throw std::runtime_error("a coordinate is not a number");
    return number;
}

}  // namespace

GeocodingService::GeocodingService() : network_(new QNetworkAccessManager()) {}

GeocodingService& GeocodingService::instance() {
    static GeocodingService service;
    return service;
}

void GeocodingService::resetForTesting() {
    settings_ = {};
    cache_.clear();
    lastRequestMs_ = -1;
}

QString GeocodingService::detectCountryCode(const QString& query) {
    static const QRegularExpression brPostal(QStringLiteral("\\b\\d{5}-\\d{3}\\b"));
    static const QRegularExpression brStreet(QStringLiteral("\\b(rua|avenida|travessa|alameda|rodovia)\\b"));
    static const QRegularExpression usZip(QStringLiteral("\\b\\d{5}(-\\d{4})?\\b"));
    static const QRegularExpression usStreet(
        QStringLiteral("\\b(st|ave|blvd|dr|rd|ln|ct|way|street|avenue)\\b"));
    const QString lower = query.toLower();
    if (brPostal.match(query).hasMatch()) return QStringLiteral("br");
    if (brStreet.match(lower).hasMatch()) return QStringLiteral("br");
    if (usZip.match(query).hasMatch() && usStreet.match(lower).hasMatch()) return QStringLiteral("us");
    return {};
}

QStringList GeocodingService::buildGeocodingQueries(const QString& address) {
    static const QRegularExpression postal(QStringLiteral("\\b\\d{5}-?\\d{3}\\b"));
    static const QRegularExpression houseNumber(QStringLiteral(",?\\s*\\d{1,5}\\s*,"));
    QStringList queries{address};
    const QString withoutPostal = QString(address).remove(postal).trimmed();
    if (withoutPostal != address && !withoutPostal.isEmpty()) queries << withoutTrailingComma(withoutPostal);
    const QString withoutNumber = QString(withoutPostal).replace(houseNumber, QStringLiteral(",")).trimmed();
    if (withoutNumber != withoutPostal && !withoutNumber.isEmpty())
        queries << withoutTrailingComma(withoutNumber);
    return queries;
}

QCoro::Task<std::optional<GeocodingResult>> GeocodingService::geocode(const QString& address) {
    if (address.trimmed().isEmpty()) co_return std::nullopt;
    const QString key = normalised(address);
    if (const auto it = cache_.constFind(key); it != cache_.constEnd()) co_return *it;

    bool anyFailed = false;
    for (const QString& query : buildGeocodingQueries(address)) {
        const Lookup lookup = co_await nominatimLookup(query);
        if (lookup.outcome == Outcome::found) {
            cache_.insert(key, lookup.result);
            co_return lookup.result;
        }
        anyFailed |= lookup.outcome == Outcome::failed;
    }
    if (!anyFailed) cache_.insert(key, std::nullopt);
    co_return std::nullopt;
}

QCoro::Task<std::map<QString, std::optional<GeocodingResult>>> GeocodingService::geocodeBatch(
    const QStringList& addresses) {
    std::map<QString, std::optional<GeocodingResult>> results;
    QStringList distinct = addresses;
    distinct.removeDuplicates();
    for (const QString& address : distinct) results[address] = co_await geocode(address);
    co_return results;
}

QCoro::Task<GeocodingService::Lookup> GeocodingService::nominatimLookup(const QString& query) {
    const qint64 now = Clock::instance().elapsedMs();
    if (lastRequestMs_ >= 0) {
        const qint64 elapsed = now - lastRequestMs_;
        if (elapsed < settings_.minIntervalMs) {
            // A precise timer: a coarse one may fire a little early and break the geocoder's rate limit.
            QTimer pause;
            pause.setTimerType(Qt::PreciseTimer);
            pause.setSingleShot(true);
            pause.start(int(settings_.minIntervalMs - elapsed));
            co_await pause;
        }
    }
    lastRequestMs_ = Clock::instance().elapsedMs();

    try {
        QUrl url(settings_.baseUrl + QStringLiteral("/search"));
        QUrlQuery parameters;
        parameters.addQueryItem(QStringLiteral("q"), query);
        parameters.addQueryItem(QStringLiteral("format"), QStringLiteral("json"));
        parameters.addQueryItem(QStringLiteral("limit"), QStringLiteral("1"));
        parameters.addQueryItem(QStringLiteral("addressdetails"), QStringLiteral("0"));
        parameters.addQueryItem(QStringLiteral("countrycodes"), detectCountryCode(query));
        url.setQuery(parameters);
        QNetworkRequest request(url);
        request.setRawHeader("User-Agent", "Hollowmere/1.0 (" + settings_.contactEmail.toUtf8() + ")");
        request.setRawHeader("Accept", "application/json");
        request.setTransferTimeout(settings_.timeoutMs);
        std::unique_ptr<QNetworkReply> reply(network_->get(request));
        co_await reply.get();

        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 0) throw std::runtime_error(reply->errorString().toStdString());
        // Only a 200 answer is definite; a refusal or a server error may pass.
        if (status != 200) co_return Lookup{Outcome::failed, {}};
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        if (!document.isArray()) throw std::runtime_error("the answer is not a JSON list");
        const QJsonArray list = document.array();
        if (list.isEmpty()) co_return Lookup{Outcome::notFound, {}};
        const QJsonObject first = list.first().toObject();
        // Read before co_return: GCC 12 mishandles an exception thrown inside a co_return operand.
        const double latitude = coordinate(first.value(QStringLiteral("lat")));
        const double longitude = coordinate(first.value(QStringLiteral("lon")));
        co_return Lookup{Outcome::found, {latitude, longitude}};
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("[GeocodingService] Error geocoding \"%1\": %2")
                       .arg(query, QString::fromUtf8(e.what())));
        co_return Lookup{Outcome::failed, {}};
    }
}

}  // namespace hm
