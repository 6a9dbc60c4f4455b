#pragma once

#include <QCoro/QCoroTask>
#include <QList>

#include "core/state/async_notifier.h"
#include "core/state/family.h"
#include "data/models/billing/invoice.h"

namespace hm {

// One invoice list: every page the backend gives (100 a page, at most 50 pages) for the key's status,
// client and job. The whole-company list (no client, no job) also sends the invoice list's backend search.
// Invoices whose deletion is under way are left out, so the list reloads whenever that set or the search
// changes.
class Invoices : public state::AsyncNotifier<QList<Invoice>> {
public:
    explicit Invoices(InvoiceListQuery key) : key_(std::move(key)) {}
    QCoro::Task<QList<Invoice>> build(state::Ref& ref) override;

    // The page limit stopped the reading while the backend had more: the list is incomplete.
    bool capped() const { return capped_; }

private:
    InvoiceListQuery key_;
    bool capped_ = false;
};

// Dropped when no view watches it. The key's page is not sent: every key the app builds has page 1.
extern const state::AsyncNotifierProviderFamily<Invoices, InvoiceListQuery> invoicesProvider;

}  // namespace hm
