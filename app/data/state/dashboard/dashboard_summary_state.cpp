#include "data/state/dashboard/dashboard_summary_state.h"

#include <optional>

#include "core/network/transport_error.h"
#include "core/state/ref.h"
#include "core/utils/user_scoped_state.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"
#include "data/repositories/direct_request.h"

namespace hm {

const state::FutureProvider<DashboardSummary> dashboardSummaryProvider(
    [](state::Ref& ref) -> QCoro::Task<DashboardSummary> {
        const std::shared_ptr<HttpClient> client = watchDirectClient(ref);
        std::optional<HttpResponse> response;
        try {
            auto call = sendDirect(client, "GET", QStringLiteral("/dashboard/summary"));
            response = co_await std::move(call);
        } catch (const TransportError&) {
            response.reset();
        }
        if (!response) co_return DashboardSummary{};
        co_return DashboardSummary::fromJson(answers::dataMap(*response));
    },
    state::ProviderOptions{QStringLiteral("dashboardSummaryProvider"), true});

namespace {
const UserScopedRegistration dashboardSummaryRegistration(dashboardSummaryProvider);
}

}  // namespace hm
