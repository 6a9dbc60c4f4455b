#include "data/state/billing/invoice_list_search_notifier.h"

namespace hm {

std::optional<QString> InvoiceListSearchNotifier::build(state::Ref&) {
    return std::nullopt;
}

const state::NotifierProvider<InvoiceListSearchNotifier> invoiceListSearchProvider(state::ProviderOptions{
    QStringLiteral("invoiceListSearchProvider"), false});

}  // namespace hm
