#pragma once

#include <QList>
#include <QString>

#include "core/state/family.h"
#include "core/state/future_provider.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/quotes/order.h"
#include "data/models/scheduling/scheduled_activity.h"

namespace hm {

// The lists of a client's or a job's money documents and calendar activities that the client and account
// pages show.
//
// Every invoice of a job or a client (all pages, 100 at a time); dropped when no view watches them.
extern const state::FutureProviderFamily<QList<Invoice>, QString> projectInvoicesProvider;
extern const state::FutureProviderFamily<QList<Invoice>, QString> clientInvoicesProvider;
// The backend's first page of a job's or a client's orders; kept for the run until invalidated.
extern const state::FutureProviderFamily<QList<Order>, QString> projectOrdersProvider;
extern const state::FutureProviderFamily<QList<Order>, QString> clientOrdersProvider;
// A client's first 100 payments; a refusal (403) reads as no payments. Kept for the run.
extern const state::FutureProviderFamily<QList<Payment>, QString> clientPaymentsProvider;
// Every calendar activity of a client or of a bill-to account, in one unpaginated list. Kept for the run.
extern const state::FutureProviderFamily<QList<ScheduledActivity>, QString> clientScheduledActivitiesProvider;
extern const state::FutureProviderFamily<QList<ScheduledActivity>, QString>
    accountScheduledActivitiesProvider;

}  // namespace hm
