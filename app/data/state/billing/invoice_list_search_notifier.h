#pragma once

#include <QString>
#include <optional>

#include "core/state/notifier.h"
#include "core/state/notifier_provider.h"

namespace hm {

// The search the whole-company invoice list sends to the backend (trimmed, none when blank); the list screen
// writes it directly. Separate from InvoicesFilter::search, which filters on the device.
class InvoiceListSearchNotifier : public state::Notifier<std::optional<QString>> {
public:
    std::optional<QString> build(state::Ref& ref) override;
    void set(const std::optional<QString>& text) { setState(text); }
};

extern const state::NotifierProvider<InvoiceListSearchNotifier> invoiceListSearchProvider;

}  // namespace hm
