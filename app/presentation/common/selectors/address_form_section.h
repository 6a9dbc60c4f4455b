#pragma once

#include <QWidget>
#include <functional>

#include "presentation/common/selectors/address_lookup.h"

class QPushButton;

namespace hm {

class AddressAutocompleteField;
class AppFormField;
struct AddressDetails;

struct AddressFormValues {
    QString street{};
    QString city{};
    QString state{};
    QString postalCode{};
    QString country{};
};

// The address block of forms that keep the address in separate inputs: a search box with suggestions
// whose pick fills the street, city, state, postal code and country inputs below it.
class AddressFormSection : public QWidget {
    Q_OBJECT
public:
    AddressFormSection(AddressFormValues initial,
                       std::function<void(double latitude, double longitude)> onCoordinates,
                       AddressLookup lookup, QWidget* parent = nullptr);

    AddressFormValues values() const;
    bool manualFieldsShown() const { return showManual_; }
    void setManualFieldsShown(bool shown);
    // Writes a picked place into the inputs (only the parts it has) and opens them.
    void onAddressSelected(const AddressDetails& details);
    AddressAutocompleteField* search() const { return search_; }

private:
    std::function<void(double, double)> onCoordinates_;
    AddressAutocompleteField* search_;
    QPushButton* toggle_;
    QWidget* manual_;
    AppFormField* street_;
    AppFormField* city_;
    AppFormField* state_;
    AppFormField* postalCode_;
    AppFormField* country_;
    bool showManual_ = false;
};

}  // namespace hm
