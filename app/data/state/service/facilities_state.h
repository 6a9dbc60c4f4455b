#pragma once

#include <QDebug>
#include <QHashFunctions>
#include <QList>
#include <optional>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/models/scheduling/facility.h"

namespace hm {

// Which facilities a list holds: only active ones, only inactive ones, or all of them (no filter).
struct FacilitiesFilter {
    std::optional<bool> active;

    bool operator==(const FacilitiesFilter&) const = default;
    friend size_t qHash(const FacilitiesFilter& filter, size_t seed = 0) {
        return ::qHash(filter.active ? (*filter.active ? 1 : 2) : 0, seed);
    }
    friend QDebug operator<<(QDebug debug, const FacilitiesFilter& filter) {
        debug << (filter.active ? (*filter.active ? "active" : "inactive") : "all");
        return debug;
    }
};

// The company's facilities for pickers. A loaded list stays until the session's identity changes, so every
// form opened later shows it at once.
extern const state::FutureProviderFamily<QList<Facility>, FacilitiesFilter> facilitiesListProvider;

}  // namespace hm
