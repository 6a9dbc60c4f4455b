#pragma once

#include <functional>

#include "presentation/features/record_edit/record_edit_wrapper.h"

namespace hm {

struct Quote;

// "/quotes/edit/:id": loads the estimate, then shows the estimate form in edit mode for it.
class QuoteEditWrapper : public RecordEditWrapper {
public:
    // The estimate form for the loaded estimate; without one, the "not available yet" page.
    using FormFactory = std::function<QWidget*(const Quote&, QWidget*)>;

    QuoteEditWrapper(state::ProviderContainer& container, QString quoteId, FormFactory makeForm,
                     QWidget* parent = nullptr);
};

}  // namespace hm
