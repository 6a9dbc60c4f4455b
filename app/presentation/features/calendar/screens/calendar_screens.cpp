#include "presentation/features/calendar/screens/calendar_screens.h"

#include "core/network/api_client.h"
#include "core/network/network_client_provider.h"
#include "core/state/provider_container.h"
#include "data/datasources/answer_maps.h"
#include "data/json/json.h"
#include "data/repositories/direct_request.h"
#include "presentation/app/app_main.h"
#include "presentation/features/calendar/screens/calendar_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/state/activity_colors_state.h"

namespace hm {
namespace {

// The company's own activity types (GET "/company-activity-types"), for the type chips and colours.
QCoro::Task<QList<CompanyActivityType>> loadCompanyActivityTypes(QString) {
    state::ProviderContainer* container = AppMain::container();
    if (!container) co_return QList<CompanyActivityType>();  // no application state (a test's own scope)
    const auto client = container->read(apiClientProvider())->sharedHttpClient();
    auto call = sendDirect(client, "GET", QStringLiteral("/company-activity-types"));
    const HttpResponse response = co_await std::move(call);
    QList<CompanyActivityType> types;
    for (const Json& row : answers::dataRows(response)) types.append(CompanyActivityType::fromJson(row));
    co_return types;
}

}  // namespace

void registerCalendarScreens() {
    CompanyActivityTypesNotifier::setLoader(&loadCompanyActivityTypes);
    ScreenRegistry::add(QStringLiteral("CalendarScreen"), [](const ScreenRequest& request) {
        std::optional<QString> activityId;
        if (request.has(QStringLiteral("activityId")))
            activityId = request.text(QStringLiteral("activityId"));
        return new CalendarScreen(*AppMain::container(), activityId);
    });
}

}  // namespace hm
