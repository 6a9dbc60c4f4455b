#include "data/repositories/connected_calendar_state.h"

#include <QCoro/QCoroSignal>
#include <QObject>

#include "core/state/async_value.h"
#include "core/state/ref.h"
#include "data/repositories/current_company_id_state.h"

namespace hm {
namespace {

std::shared_ptr<GoogleCalendarRepository> watchRepository(state::Ref& ref) {
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    return ref.watch(googleCalendarRepositoryProvider()(companyId.value_or(QString())));
}

}  // namespace

const state::FutureProvider<GoogleCalendarRepository::Status>& googleCalendarStatusProvider() {
    static const state::FutureProvider<GoogleCalendarRepository::Status> provider(
        [](state::Ref& ref) -> QCoro::Task<GoogleCalendarRepository::Status> {
            const auto repository = watchRepository(ref);
            co_return co_await repository->getStatus();
        },
        state::ProviderOptions{QStringLiteral("googleCalendarStatusProvider"), true});
    return provider;
}

const state::FutureProvider<std::vector<GoogleCalendarAccountCalendars>>& googleCalendarsProvider() {
    static const state::FutureProvider<std::vector<GoogleCalendarAccountCalendars>> provider(
        [](state::Ref& ref) -> QCoro::Task<std::vector<GoogleCalendarAccountCalendars>> {
            const auto repository = watchRepository(ref);
            co_return co_await repository->listAllCalendars();
        },
        state::ProviderOptions{QStringLiteral("googleCalendarsProvider"), true});
    return provider;
}

const GoogleCalendarEventsFamily& googleCalendarEventsProvider() {
    static const GoogleCalendarEventsFamily family(
        [](state::Ref& ref,
           const GoogleCalendarEventRange& key) -> QCoro::Task<std::vector<GoogleCalendarEvent>> {
            const GoogleCalendarEventRange range = key;
            const auto repository = watchRepository(ref);
            const state::AsyncValue<GoogleCalendarRepository::Status> status =
                ref.watch(googleCalendarStatusProvider());
            if (status.hasError() && !status.isLoading()) std::rethrow_exception(status.error());
            if (!status.hasValue() || status.isLoading()) {
                // The status is still loading: this build stays loading until the status settles, which
                // rebuilds it. The wait ends with this build, so nothing is left waiting.
                auto* gate = new QObject;
                ref.onDispose([gate] { gate->deleteLater(); });
                co_await qCoro(gate, &QObject::destroyed);
                co_return std::vector<GoogleCalendarEvent>();
            }
            if (!status.value().connected) co_return std::vector<GoogleCalendarEvent>();
            co_return co_await repository->getEvents(range.startDate, range.endDate);
        },
        state::ProviderOptions{QStringLiteral("googleCalendarEventsProvider"), true});
    return family;
}

}  // namespace hm
