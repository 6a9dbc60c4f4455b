#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

#include "data/models/crm/address.h"
#include "data/repositories/address_repository.h"
#include "presentation/common/selectors/address_lookup.h"
#include "presentation/features/client_sections/record_form_dialog.h"

class QCheckBox;

namespace hm {

namespace state {
class ProviderContainer;
}

class AppDropdownField;
class AppFormField;
class AddressAutocompleteField;
class PhoneInputField;
struct AddressDetails;

// Adds an address to a client or edits one of its saved addresses. A successful save reloads the client's
// address list and closes the dialog; a failed one keeps everything typed.
class AddressFormDialog : public RecordFormDialog {
    Q_OBJECT

public:
    AddressFormDialog(state::ProviderContainer& container, QString clientId, std::optional<Address> address,
                      QWidget* parent, AddressLookup lookup = {});

    // Opens the dialog over `context` without waiting for it; it deletes itself when closed.
    static AddressFormDialog* open(state::ProviderContainer& container, const QString& clientId,
                                   const std::optional<Address>& address, QWidget* context,
                                   AddressLookup lookup = {});

    // The width of the fields on a window `windowWidth` wide, and whether they stand in two panels.
    static int contentWidthFor(int windowWidth);
    static bool isWide(int windowWidth) { return windowWidth >= 900; }

    bool isEditing() const { return address_.has_value(); }
    QString type() const { return type_; }
    // The values Save sends. A new address leaves out what is empty; an edited one sends every text, so a
    // field the user emptied is cleared on the record.
    AddressFields fields() const;
    // Writes a picked place into the street, city, state, ZIP code and country (each only when known).
    void applyPlace(const AddressDetails& place);
    bool validate();
    QCoro::Task<> save();

protected:
    void onSave() override;

private:
    QWidget* buildBody(int width);

    state::ProviderContainer& container_;
    QString clientId_;
    std::optional<Address> address_;
    AddressLookup lookup_;
    QString type_;
    AppDropdownField* typeField_ = nullptr;
    AppFormField* label_ = nullptr;
    AddressAutocompleteField* line1_ = nullptr;
    AppFormField* line2_ = nullptr;
    AppFormField* city_ = nullptr;
    AppFormField* state_ = nullptr;
    AppFormField* zip_ = nullptr;
    AppFormField* country_ = nullptr;
    QCheckBox* primary_ = nullptr;
    QCheckBox* billing_ = nullptr;
    AppFormField* contactName_ = nullptr;
    PhoneInputField* contactPhoneField_ = nullptr;
    QString contactPhone_;
    AppFormField* contactEmail_ = nullptr;
    AppFormField* notes_ = nullptr;
    AppFormField* access_ = nullptr;
};

}  // namespace hm
