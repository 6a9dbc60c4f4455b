#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "core/services/platform_image_picker.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/payment_method.h"
#include "presentation/features/accounts/account_navigation.h"

class QLabel;
class QLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace hm {

class AppFormField;
class CardEntrySection;
class PaymentMethodSelectorField;
struct AppFormFieldOptions;
struct PaymentEntry;
namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// What the payment recording screens reach outside themselves, replaceable in tests.
struct PaymentScreenHooks {
    AccountNavigation nav;
    std::function<std::optional<QDate>(QWidget* context, QDate current, QDate first, QDate last)> pickDate;
    // The open-invoice sheet: the chosen invoice, or none when dismissed.
    std::function<QCoro::Task<std::optional<Invoice>>(QWidget* context, QSet<QString> excluded,
                                                      QString search)>
        pickInvoice;
    // Stores a check photo; the stored path. Throws when the upload fails.
    std::function<QCoro::Task<QString>(PlatformFile photo)> uploadCheckPhoto;
    // Asked after a failed check photo upload: true records the payment without the photo.
    std::function<QCoro::Task<bool>(QWidget* context)> proceedWithoutPhoto;

    static PaymentScreenHooks shell(state::ProviderContainer& container);
};

// The check photo step: `aborted` when nothing is to be recorded, else the stored path, if any.
struct CheckPhotoStep {
    bool aborted = false;
    std::optional<QString> path;
};

// Uploads the photo when the method is a check method and a photo was picked; on a failure asks whether to
// go on without it. A screen closed meanwhile aborts.
QCoro::Task<CheckPhotoStep> uploadCheckPhotoOrAsk(const PaymentScreenHooks& hooks, QWidget* context,
                                                  bool checkMethod, std::optional<PlatformFile> photo);

// The method field of the payment screens, fed with the company's active methods for as long as the returned
// subscription lives. Its manage button opens the payment-method settings and reloads the methods on return.
struct PaymentMethodFieldParts {
    PaymentMethodSelectorField* field;
    std::unique_ptr<state::ProviderSubscription> feed;
};
PaymentMethodFieldParts companyPaymentMethodField(state::ProviderContainer& container,
                                                  const PaymentScreenHooks& hooks,
                                                  std::function<void(const PaymentMethod&)> onChanged);

// The read-only "Payment Date" field; a tap offers the calendar from 1 January 2020 to today and reports the
// picked day. `text` is where the owner writes the shown date.
QWidget* paymentDateField(const PaymentScreenHooks& hooks, QWidget* owner, std::function<QDate()> current,
                          std::function<void(QDate)> onPicked, QLabel** text);

// Runs a screen's record step and shows a failure as "Error recording payment: …"; false when the screen
// closed meanwhile.
QCoro::Task<bool> runPaymentRecord(QWidget* screen, QCoro::Task<> step);

// Closes a payment screen answering true and says so in the window it leaves.
void closeAsRecorded(QWidget* screen, const PaymentScreenHooks& hooks);

// The page of a recording screen: a title bar whose back button closes it through `hooks`; the screen adds
// its body and save bar to the returned column.
QVBoxLayout* paymentPageFrame(QWidget* screen, const PaymentScreenHooks& hooks, const QString& title);
// The scrolling, centred form of at most 760 pixels; `form` and `column` receive the form and its column.
QScrollArea* paymentFormScroll(QWidget** form, QVBoxLayout** column);
// A borderless holder of a section that the screen fills and empties as the entry changes.
QWidget* paymentFormBox(QLayout* layout);
// The options of a "Payment Amount" entry in the currency `code`: no negative amounts, the currency's symbol
// before the figure. Screens add their own check and helper.
AppFormFieldOptions paymentAmountOptions(const QString& code, bool withIcon);
// "Reference Number (Optional)" and "Notes (Optional)"; `explained` adds the helper lines of the quick
// receipt.
AppFormField* paymentReferenceField(bool explained);
AppFormField* paymentNotesField(bool explained);
// The entry the recording screens send, read from their fields.
PaymentEntry paymentEntryOf(const AppFormField& amount, const PaymentMethod& method, QDate date,
                            const AppFormField& reference, const AppFormField& notes,
                            std::optional<QString> checkPhotoPath);
// False, after saying what is wrong, when no method is chosen or (`card` given) the typed card is incomplete.
bool paymentMethodReady(QWidget* screen, const PaymentMethod* method, const CardEntrySection* card);

}  // namespace hm
