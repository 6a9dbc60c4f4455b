#pragma once

#include <QString>

namespace hm {

class AppLocalizations;
struct Invoice;

// The status an invoice shows everywhere: overpaid, issued but not sent, else its own status.
QString invoiceStatusText(const Invoice& invoice, const AppLocalizations& texts);

}  // namespace hm
