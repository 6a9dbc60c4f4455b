#pragma once

#include <QCoro/QCoroTask>

class QWidget;

namespace hm {

namespace state {
class ProviderContainer;
}
struct Quote;

// Accepting a quote from outside its page: the quote page opens in the embedded screen dialog set to accept,
// its own acceptance dialog does the accepting, and afterwards the quotes lists and the job's orders,
// invoices and page bundle are reloaded when next shown. Completes when the dialog has closed.
QCoro::Task<> runGuidedQuoteAccept(QWidget* context, Quote quote, state::ProviderContainer& container);

}  // namespace hm
