#pragma once

#include <QString>

namespace hm {

class AppFormField;

// The two checked fields every contact dialog opens with (client, account and supplier contacts). Each
// writes every change into `target` and starts from its text.
// "First Name": focused on opening, words capitalised, "Required field" when blank.
AppFormField* contactFirstNameField(QString* target);
// "Email" (the same word in every language): empty passes, other text must be an address.
AppFormField* contactEmailField(QString* target);

}  // namespace hm
