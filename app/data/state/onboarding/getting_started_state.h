#pragma once

#include <QString>
#include <memory>

#include "core/network/json_fwd.h"
#include "core/state/family.h"
#include "core/state/future_provider.h"

namespace hm {

class ApiClient;

namespace state {
class Ref;
}

// The company's getting-started status (the "data" object of its status request), keyed by the company id
// and dropped when no view watches it. A failed request is the holder's error.
extern const state::FutureProviderFamily<Json, QString> gettingStartedProvider;

// The client the checklist talks through: the run's ApiClient unless one was installed (tests play the
// backend through it; null puts the run's client back).
std::shared_ptr<ApiClient> gettingStartedApi(state::Ref& ref);
std::shared_ptr<ApiClient> gettingStartedApi(const std::shared_ptr<ApiClient>& fallback);
void setGettingStartedApi(std::shared_ptr<ApiClient> client);

}  // namespace hm
