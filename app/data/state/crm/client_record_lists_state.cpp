#include "data/state/crm/client_record_lists_state.h"

#include "core/state/ref.h"
#include "data/repositories/billing_repository.h"
#include "data/repositories/calendar_repository.h"
#include "data/repositories/crm_repository.h"
#include "data/repositories/current_company_id_state.h"
#include "data/state/billing/billing_state.h"
#include "data/state/crm/holder_life.h"

namespace hm {

namespace {

// A repository for a build that holds company data: a sign-out, a sign-in or a company switch rebuilds it.
template <class P>
typename P::Value companyWatched(state::Ref& ref, const P& provider) {
    ref.watch(currentCompanyIdProvider);
    return ref.watch(provider);
}

QCoro::Task<QList<Invoice>> invoicesOf(state::Ref& ref, std::optional<QString> clientId,
                                       std::optional<QString> projectId) {
    const auto repository = companyWatched(ref, billingRepositoryProvider());
    const WholeList<Invoice> invoices = co_await repository->getInvoices(clientId, projectId);
    co_return QList<Invoice>(invoices.items);
}

QCoro::Task<QList<Order>> ordersOf(state::Ref& ref, std::optional<QString> clientId,
                                   std::optional<QString> projectId) {
    const auto repository = watchCompanyCrmRepository(ref);
    const FirstPage<Order> orders = co_await repository->getOrders(clientId, std::nullopt, projectId);
    co_return QList<Order>(orders.items);
}

QCoro::Task<QList<ScheduledActivity>> activitiesOf(state::Ref& ref, CalendarRepository::ActivityQuery query) {
    const auto repository = companyWatched(ref, calendarRepositoryProvider());
    const std::vector<ScheduledActivity> activities = co_await repository->getActivities(std::move(query));
    co_return QList<ScheduledActivity>(activities.begin(), activities.end());
}

}  // namespace

const state::FutureProviderFamily<QList<Invoice>, QString> projectInvoicesProvider(
    [](state::Ref& ref, const QString& projectId) -> QCoro::Task<QList<Invoice>> {
        co_return co_await invoicesOf(ref, std::nullopt, projectId);
    },
    state::ProviderOptions{QStringLiteral("projectInvoicesProvider"), true});

const state::FutureProviderFamily<QList<Invoice>, QString> clientInvoicesProvider(
    [](state::Ref& ref, const QString& clientId) -> QCoro::Task<QList<Invoice>> {
        co_return co_await invoicesOf(ref, clientId, std::nullopt);
    },
    state::ProviderOptions{QStringLiteral("clientInvoicesProvider"), true});

const state::FutureProviderFamily<QList<Order>, QString> projectOrdersProvider(
    [](state::Ref& ref, const QString& projectId) -> QCoro::Task<QList<Order>> {
        co_return co_await ordersOf(ref, std::nullopt, projectId);
    },
    state::ProviderOptions{QStringLiteral("projectOrdersProvider"), false});

const state::FutureProviderFamily<QList<Order>, QString> clientOrdersProvider(
    [](state::Ref& ref, const QString& clientId) -> QCoro::Task<QList<Order>> {
        co_return co_await ordersOf(ref, clientId, std::nullopt);
    },
    state::ProviderOptions{QStringLiteral("clientOrdersProvider"), false});

const state::FutureProviderFamily<QList<Payment>, QString> clientPaymentsProvider(
    [](state::Ref& ref, const QString& clientId) -> QCoro::Task<QList<Payment>> {
        const auto repository = companyWatched(ref, billingRepositoryProvider());
        co_return co_await paymentsOrEmptyOn403(repository->getPayments(100, clientId));
    },
    state::ProviderOptions{QStringLiteral("clientPaymentsProvider"), false});

const state::FutureProviderFamily<QList<ScheduledActivity>, QString> clientScheduledActivitiesProvider(
    [](state::Ref& ref, const QString& clientId) -> QCoro::Task<QList<ScheduledActivity>> {
        CalendarRepository::ActivityQuery query;
        query.clientId = clientId;
        co_return co_await activitiesOf(ref, std::move(query));
    },
    state::ProviderOptions{QStringLiteral("clientScheduledActivitiesProvider"), false});

const state::FutureProviderFamily<QList<ScheduledActivity>, QString> accountScheduledActivitiesProvider(
    [](state::Ref& ref, const QString& accountId) -> QCoro::Task<QList<ScheduledActivity>> {
        CalendarRepository::ActivityQuery query;
        query.accountId = accountId;
        co_return co_await activitiesOf(ref, std::move(query));
    },
    state::ProviderOptions{QStringLiteral("accountScheduledActivitiesProvider"), false});

}  // namespace hm
