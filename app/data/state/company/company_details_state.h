#pragma once

#include <QString>
#include <optional>

#include "core/state/async_value.h"
#include "core/state/family.h"
#include "data/models/company.h"

namespace hm {

// A company's full profile by company id, loaded on first read and kept for the session; invalidating
// one id reloads that company. An id that is not a number fails without a request.
extern const state::FutureProviderFamily<Company, QString> companyDetailsProvider;

// The profile as readers take it without waiting: absent while it loads (also while it reloads) and after
// a failed load, so a reader never works from an outdated or half-known company.
std::optional<Company> loadedCompanyDetails(const state::AsyncValue<Company>& details);

}  // namespace hm
