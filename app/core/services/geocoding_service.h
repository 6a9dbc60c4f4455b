#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

#include "core/services/geo_types.h"

class QNetworkAccessManager;

namespace hm {

// Where the address search lives and how it is used (build settings; the tests shorten the times).
struct GeocodingSettings {
    QString baseUrl = QStringLiteral("https://nominatim.openstreetmap.org");
    QString contactEmail = QStringLiteral("support@hollowmere.app");
    int minIntervalMs = 1100;
    int timeoutMs = 10000;
};

// Free-text addresses to coordinates through the public OpenStreetMap search, directly from the program.
// Up to three variants of an address are tried with a country hint, requests are spaced, and definite
// answers (found, or nothing found) are remembered for the run. A lookup that failed (no connection, time-
// out, server error) is not remembered, so the address is tried again later.
class GeocodingService {
public:
    static GeocodingService& instance();

    QCoro::Task<std::optional<GeocodingResult>> geocode(const QString& address);
    // Distinct addresses in first-seen order, one after another.
    QCoro::Task<std::map<QString, std::optional<GeocodingResult>>> geocodeBatch(const QStringList& addresses);

    static QString detectCountryCode(const QString& query);
    static QStringList buildGeocodingQueries(const QString& address);

    GeocodingSettings& settings() { return settings_; }
    void resetForTesting();

private:
    enum class Outcome { found, notFound, failed };
    struct Lookup {
        Outcome outcome = Outcome::failed;
        GeocodingResult result;
    };

    GeocodingService();
    QCoro::Task<Lookup> nominatimLookup(const QString& query);

    GeocodingSettings settings_;
    QHash<QString, std::optional<GeocodingResult>> cache_;
    qint64 lastRequestMs_ = -1;  // monotonic clock; none yet
    QNetworkAccessManager* network_;
};

}  // namespace hm
