#include "core/services/timezone_service.h"

#include <stdexcept>

#include "core/log/debug_console.h"
#include "core/time/clock.h"

namespace hm {
namespace {

enum class LoadState { none, loading, loaded };

struct TimezoneState {
    LoadState state = LoadState::none;
    TimezoneService::Loader loader;
};

TimezoneState& tz() {
    static TimezoneState s;
    return s;
}

void loadTimeZoneData() {
    if (tz().loader) return tz().loader();
    if (!QTimeZone::isTimeZoneIdAvailable(QByteArrayLiteral("America/Sao_Paulo")))
        throw std::runtime_error("the time-zone database has no zones");
}

}  // namespace

QCoro::Task<> TimezoneService::initialize() {
    // The check is synchronous, so callers arriving while it runs cannot exist on the one UI thread;
    // the state still keeps it to one successful check per run.
    if (tz().state != LoadState::none) co_return;
    tz().state = LoadState::loading;
    try {
        loadTimeZoneData();
        tz().state = LoadState::loaded;
    } catch (const std::exception& e) {
        tz().state = LoadState::none;
        debugPrint(QStringLiteral("[TimezoneService] timezone data failed to load: ") +
                   QString::fromUtf8(e.what()));
    }
    co_return;
}

bool TimezoneService::isLoaded() {
    return tz().state == LoadState::loaded;
}

QTimeZone TimezoneService::getLocation(const QString& name) {
    const QByteArray id = name.toUtf8();
    if (!id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id)) {
        QTimeZone zone(id);
        if (zone.isValid()) return zone;
    }
    debugPrint(QStringLiteral("[TimezoneService] Unknown timezone \"%1\", using local").arg(name));
    return QTimeZone::utc();
}

QDateTime TimezoneService::nowIn(const QString& name) {
    return Clock::instance().now().toTimeZone(getLocation(name));
}

QDateTime TimezoneService::convertToTimezone(const DateTime& dateTime, const QString& name) {
    const QDateTime instant =
        QDateTime::fromMSecsSinceEpoch(dateTime.millisecondsSinceEpoch(), QTimeZone::utc());
    return instant.toTimeZone(getLocation(name));
}

QString TimezoneService::resolveCompanyTimezone(const std::optional<QString>& companyZone,
                                                const std::optional<QString>& userZone) {
    const QString company = companyZone.value_or(QString()).trimmed();
    const QString user = userZone.value_or(QString()).trimmed();
    if (company.isEmpty()) return user.isEmpty() ? QStringLiteral("UTC") : user;
    if (company.compare(u"UTC", Qt::CaseInsensitive) == 0 && !user.isEmpty()) return user;
    return company;
}

void TimezoneService::setLoaderForTesting(Loader loader) {
    tz().loader = std::move(loader);
}

void TimezoneService::resetForTesting() {
    tz() = {};
}

}  // namespace hm
