#pragma once

#include <QWidget>
#include <functional>

namespace hm {

class FormSwitchRow;

// Whether a contact is offered as a recipient when estimates or invoices are sent. Keeps no state: the
// dialog that shows it keeps and saves both values.
class ContactDeliveryPreferences : public QWidget {
public:
    ContactDeliveryPreferences(bool receiveQuotes, bool receiveInvoices, std::function<void(bool)> onQuotes,
                               std::function<void(bool)> onInvoices, QWidget* parent = nullptr);
    FormSwitchRow* quotesSwitch() const { return quotes_; }
    FormSwitchRow* invoicesSwitch() const { return invoices_; }

private:
    FormSwitchRow* quotes_;
    FormSwitchRow* invoices_;
};

}  // namespace hm
