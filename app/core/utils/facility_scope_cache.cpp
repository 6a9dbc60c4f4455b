#include "core/utils/facility_scope_cache.h"

#include <QCoro/QCoroTimer>
#include <array>
#include <chrono>

#include "core/async/time_limit.h"
#include "core/log/debug_console.h"
#include "core/storage/preferences.h"
#include "core/storage/store_error.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

constexpr auto kAttemptLimit = 2000ms;
constexpr std::array kRetryDelays{75ms, 150ms};

struct FacilityScopeState {
    std::optional<QString> activeFacilityId;
    bool loaded = false;
    PreferencesGetter getter;
};

FacilityScopeState& facilityScope() {
    static FacilityScopeState value;
    return value;
}

PreferencesGetter currentGetter() {
    if (facilityScope().getter) return facilityScope().getter;
    return [] { return Preferences::open(kAttemptLimit); };
}

std::optional<QString> nonEmptyFacilityId(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text;
}

QString errorText(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

void persist(Preferences& preferences, const std::optional<QString>& facilityId) {
    if (facilityId) {
        preferences.setValue(FacilityScopeCache::kPreferencesKey, *facilityId);
    } else {
        preferences.remove(FacilityScopeCache::kPreferencesKey);
    }
    if (!preferences.sync()) throw StoreError(QStringLiteral("The preferences file cannot be written"));
}

}  // namespace

const std::optional<QString>& FacilityScopeCache::activeFacilityId() {
    return facilityScope().activeFacilityId;
}

bool FacilityScopeCache::activeFacilityLoaded() {
    return facilityScope().loaded;
}

// Every co_return below hands over a copy: QCoro 0.8's task moves from any non-const lvalue given to
// co_return, which would empty the cache itself.
QCoro::Task<std::optional<QString>> FacilityScopeCache::load() {
    if (facilityScope().loaded) co_return std::optional<QString>(facilityScope().activeFacilityId);
    try {
        const std::shared_ptr<Preferences> preferences = co_await getPrefsWithRetry();
        // A setActiveFacility that ran while we waited has the newer value.
        if (!facilityScope().loaded) {
            facilityScope().activeFacilityId =
                nonEmptyFacilityId(preferences->value(kPreferencesKey).toString());
            facilityScope().loaded = true;
        }
        co_return std::optional<QString>(facilityScope().activeFacilityId);
    } catch (const std::exception& error) {
        if (!isRetryablePrefsInitError(error)) throw;
        debugPrint(QStringLiteral("⚠️ FacilityScopeCache.load fallback after preferences lock: ") +
                   errorText(error));
    }
    facilityScope().activeFacilityId.reset();
    facilityScope().loaded = true;
    co_return std::nullopt;
}

QCoro::Task<void> FacilityScopeCache::setActiveFacility(std::optional<QString> facilityId) {
    facilityScope().activeFacilityId = facilityId;
    facilityScope().loaded = true;
    try {
        const std::shared_ptr<Preferences> preferences = co_await getPrefsWithRetry();
        persist(*preferences, facilityId);
    } catch (const std::exception& error) {
        if (!isRetryablePrefsInitError(error)) throw;
        debugPrint(QStringLiteral("⚠️ FacilityScopeCache.setActiveFacility skipped persistence: ") +
                   errorText(error));
    }
}

QCoro::Task<std::shared_ptr<Preferences>> FacilityScopeCache::getPrefsWithRetry() {
    for (std::size_t attempt = 0;; ++attempt) {
        std::chrono::milliseconds delay{0};
        try {
            co_return co_await awaitWithLimit<std::shared_ptr<Preferences>>(currentGetter(), kAttemptLimit);
        } catch (const std::exception& error) {
            if (attempt >= kRetryDelays.size() || !isRetryablePrefsInitError(error)) throw;
            delay = kRetryDelays[attempt];
        }
        co_await QCoro::sleepFor(delay);
    }
}

bool FacilityScopeCache::isRetryablePrefsInitError(const std::exception& error) {
    if (dynamic_cast<const TimeoutException*>(&error)) return true;
    // The Windows lock violation (error 33) and its messages in Portuguese and English.
    static const std::array<QString, 5> kLockSigns{
        QStringLiteral("errno = 33"),
        QStringLiteral("os error: 33"),
        QStringLiteral("bloqueou parte do arquivo"),
        QStringLiteral("another process has locked"),
        QStringLiteral("cannot access the file"),
    };
    const QString text = errorText(error).toLower();
    for (const QString& sign : kLockSigns) {
        if (text.contains(sign)) return true;
    }
    return false;
}

void FacilityScopeCache::setPrefsInstanceGetter(PreferencesGetter getter) {
    facilityScope().getter = std::move(getter);
}

void FacilityScopeCache::resetForTesting() {
    facilityScope() = FacilityScopeState{};
}

}  // namespace hm
