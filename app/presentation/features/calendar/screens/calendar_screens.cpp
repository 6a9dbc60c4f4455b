#include "presentation/features/calendar/screens/calendar_screens.h"

#include "core/state/provider_container.h"
#include "data/repositories/calendar_repository.h"
#include "presentation/app/app_main.h"
#include "presentation/features/calendar/screens/activity_detail_screen.h"
#include "presentation/features/calendar/screens/calendar_screen.h"
#include "presentation/features/calendar/workload/daily_workload_screen.h"
#include "presentation/routing/screen_registry.h"
#include "presentation/shared/state/activity_colors_state.h"

namespace hm {
namespace {

// The company's own activity types, for the type chips and colours.
QCoro::Task<QList<CompanyActivityType>> loadCompanyActivityTypes(QString) {
    state::ProviderContainer* container = AppMain::container();
    if (!container) co_return QList<CompanyActivityType>();  // no application state (a test's own scope)
    const std::shared_ptr<CalendarRepository> repository = container->read(calendarRepositoryProvider());
    co_return co_await repository->getCompanyActivityTypes();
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
    ScreenRegistry::add(QStringLiteral("ActivityDetailScreen"), [](const ScreenRequest& request) {
        return new ActivityDetailScreen(*AppMain::container(), request.text(QStringLiteral("id")));
    });
    ScreenRegistry::add(QStringLiteral("DailyWorkloadScreen"),
                        [](const ScreenRequest&) { return new DailyWorkloadScreen(*AppMain::container()); });
}

}  // namespace hm
