#include "presentation/features/record_edit/quote_edit_wrapper.h"

#include "data/state/crm/quote_lookups.h"
#include "presentation/common/support/ui_text.h"
#include "presentation/features/record_edit/record_form_unavailable.h"

namespace hm {

QuoteEditWrapper::QuoteEditWrapper(state::ProviderContainer& container, QString quoteId, FormFactory makeForm,
                                   QWidget* parent)
    : RecordEditWrapper(uiText(&AppLocalizations::editQuote, "Edit Estimate"), ErrorText::message, parent) {
    setObjectName(QStringLiteral("QuoteEditWrapper"));
    follow<Quote>(container, quoteDetailProvider(quoteId), [this, makeForm](const Quote& quote) -> QWidget* {
        return makeForm ? makeForm(quote, this) : recordFormUnavailable(QStringLiteral("QuoteFormScreen"));
    });
}

}  // namespace hm
