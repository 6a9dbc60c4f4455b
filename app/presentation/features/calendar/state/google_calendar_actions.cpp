#include "presentation/features/calendar/state/google_calendar_actions.h"

#include <QUrl>

#include "core/errors/app_exception.h"
#include "core/state/provider_container.h"
#include "core/utils/contact_links.h"
#include "data/repositories/connected_calendar_state.h"
#include "data/repositories/current_company_id_state.h"
#include "data/state/crm/project_lookups.h"
#include "presentation/features/calendar/state/activity_actions.h"

namespace hm::google_calendar_actions {
namespace {

std::shared_ptr<GoogleCalendarRepository> googleRepositoryOf(state::ProviderContainer& container) {
    const std::optional<QString> companyId = container.read(currentCompanyIdProvider);
    return container.read(googleCalendarRepositoryProvider()(companyId.value_or(QString())));
}

bool isBrowserAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

}  // namespace

QCoro::Task<ApiActionResult> connect(state::ProviderContainer& container) {
    auto request = runApiAction(QStringLiteral("connectGoogleCalendar"), [&container]() -> QCoro::Task<> {
        const auto repository = googleRepositoryOf(container);
        auto call = repository->getAuthUrl(std::nullopt);
        const QString address = co_await std::move(call);
        const QUrl url(address);
        // The address comes from the network: it may only ever lead to a web page.
        if (!isBrowserAddress(url))
            throw AppException(QStringLiteral("The authorisation address is not a web address."));
        auto open = contact_links::launchWebUri(url);
        co_await std::move(open);
    });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> disconnect(state::ProviderContainer& container) {
    auto request = runApiAction(QStringLiteral("disconnectGoogleCalendar"), [&container]() -> QCoro::Task<> {
        const auto repository = googleRepositoryOf(container);
        auto call = repository->disconnect(std::nullopt, false);
        co_await std::move(call);
        container.invalidate(googleCalendarStatusProvider());
        invalidateFamily(container, googleCalendarEventsProvider());
    });
    co_return co_await std::move(request);
}

QCoro::Task<ApiActionResult> saveSelectedCalendars(state::ProviderContainer& container,
                                                   QSet<QString> chosen) {
    auto request =
        runApiAction(QStringLiteral("saveGoogleCalendars"), [&container, chosen]() -> QCoro::Task<> {
            const auto repository = googleRepositoryOf(container);
            const auto accounts = container.read(googleCalendarsProvider());
            const std::vector<GoogleCalendarAccountCalendars> list =
                accounts.hasValue() ? accounts.value() : std::vector<GoogleCalendarAccountCalendars>();
            int saved = 0;
            std::exception_ptr failure;
            for (const GoogleCalendarAccountCalendars& account : list) {
                QStringList ids;
                for (const GoogleCalendar& calendar : account.calendars)
                    if (chosen.contains(calendar.id)) ids.append(calendar.id);
                try {
                    auto call = repository->updateSelectedCalendars(account.accountId, ids);
                    co_await std::move(call);
                    ++saved;
                } catch (...) {
                    failure = std::current_exception();
                    break;
                }
            }
            // Accounts saved before a failure stay saved: the lists and events must show them even then.
            if (saved > 0 || !failure) {
                container.invalidate(googleCalendarsProvider());
                invalidateFamily(container, googleCalendarEventsProvider());
            }
            if (failure) std::rethrow_exception(failure);
        });
    co_return co_await std::move(request);
}

}  // namespace hm::google_calendar_actions
