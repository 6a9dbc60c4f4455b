#pragma once

#include "presentation/features/record_edit/project_edit_wrapper.h"
#include "presentation/features/record_edit/quote_edit_wrapper.h"

namespace hm {

// The record forms the edit routes open once their record is loaded; an empty one shows the "not
// available yet" page in its place.
struct RecordEditForms {
    ProjectEditWrapper::FormFactory projectForm{};
    QuoteEditWrapper::FormFactory quoteForm{};
};

// Registers the edit routes whose records this folder loads (the account and client ones are registered
// with their forms).
void registerRecordEditScreens(RecordEditForms forms = {});

}  // namespace hm
