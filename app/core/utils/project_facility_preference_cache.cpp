#include "core/utils/project_facility_preference_cache.h"

#include <chrono>

#include "core/async/time_limit.h"
#include "core/log/debug_console.h"
#include "core/storage/preferences.h"
#include "core/storage/store_error.h"

namespace hm {
namespace {

using namespace std::chrono_literals;

constexpr auto kStepLimit = 3000ms;

struct State {
    std::optional<QString> lastFacilityId;
    bool loaded = false;
    PreferencesGetter getter;
};

State& state() {
    static State value;
    return value;
}

QCoro::Task<std::shared_ptr<Preferences>> openPreferences() {
    PreferencesGetter getter = state().getter;
    if (!getter) getter = [] { return Preferences::open(kStepLimit); };
    co_return co_await awaitWithLimit<std::shared_ptr<Preferences>>(std::move(getter), kStepLimit);
}

std::optional<QString> nonEmpty(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    return text;
}

}  // namespace

const std::optional<QString>& ProjectFacilityPreferenceCache::lastFacilityId() {
    return state().lastFacilityId;
}

bool ProjectFacilityPreferenceCache::lastFacilityLoaded() {
    return state().loaded;
}

QCoro::Task<std::optional<QString>> ProjectFacilityPreferenceCache::load() {
    if (state().loaded) co_return std::optional<QString>(state().lastFacilityId);
    try {
        const std::shared_ptr<Preferences> preferences = co_await openPreferences();
        if (!state().loaded) {
            state().lastFacilityId = nonEmpty(preferences->value(kPreferencesKey).toString());
            state().loaded = true;
        }
        co_return std::optional<QString>(state().lastFacilityId);
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("⚠️ ProjectFacilityPreferenceCache load timeout/error: ") +
                   QString::fromUtf8(error.what()));
    }
    state().loaded = true;
    co_return std::nullopt;
}

QCoro::Task<void> ProjectFacilityPreferenceCache::setLastFacility(std::optional<QString> facilityId) {
    facilityId = nonEmpty(facilityId);
    state().lastFacilityId = facilityId;
    state().loaded = true;
    try {
        const std::shared_ptr<Preferences> preferences = co_await openPreferences();
        // The store writes synchronously, so only opening it needs a limit.
        if (facilityId) {
            preferences->setValue(kPreferencesKey, *facilityId);
        } else {
            preferences->remove(kPreferencesKey);
        }
        if (!preferences->sync()) throw StoreError(QStringLiteral("The preferences file cannot be written"));
    } catch (const std::exception& error) {
        debugPrint(QStringLiteral("⚠️ ProjectFacilityPreferenceCache save timeout/error: ") +
                   QString::fromUtf8(error.what()));
    }
}

QCoro::Task<void> ProjectFacilityPreferenceCache::clear() {
    co_await setLastFacility(std::nullopt);
}

std::optional<QString> ProjectFacilityPreferenceCache::resolveDefaultFacilityId(
    const std::vector<FacilityOption>& facilities) {
    if (facilities.empty()) return std::nullopt;
    if (const auto& remembered = state().lastFacilityId) {
        for (const FacilityOption& facility : facilities) {
            if (facility.id == *remembered) return facility.id;
        }
    }
    static const DateTime kUndated = *DateTime::utc(9999, 1, 1);
    const FacilityOption* oldest = &facilities.front();
    for (const FacilityOption& facility : facilities) {
        if (facility.createdAt.value_or(kUndated).isBefore(oldest->createdAt.value_or(kUndated)))
            oldest = &facility;
    }
    return oldest->id;
}

void ProjectFacilityPreferenceCache::setPrefsGetterForTesting(PreferencesGetter getter) {
    state().getter = std::move(getter);
}

void ProjectFacilityPreferenceCache::resetForTesting() {
    state() = State{};
}

}  // namespace hm
