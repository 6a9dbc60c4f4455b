#pragma once

#include <QCoro/QCoroTask>
#include <QHash>
#include <QWidget>
#include <memory>
#include <optional>

#include "data/json/json_fwd.h"
#include "data/models/crm/entity_prefill_data.h"
#include "data/models/supplier.h"
#include "presentation/features/accounts/account_navigation.h"
#include "presentation/features/suppliers/supplier_form_values.h"

class QCheckBox;
class QVBoxLayout;

namespace hm {

class AddressAutocompleteField;
class AppFormField;
class PhoneInputField;
class SupplierNameLookup;
struct AddressDetails;
namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

// What opened the supplier form: the supplier to edit, or what a new one starts from.
struct SupplierFormInputs {
    std::optional<Supplier> supplier;
    std::optional<EntityPrefillData> prefill;
    std::optional<QString> initialName;
    std::optional<QString> sourceClientId;
};

// Creates a supplier or edits one, and closes answering the saved supplier. While a new supplier's name is
// typed it looks for the vendor in QuickBooks; a new supplier can be filled from a QuickBooks vendor or a
// price-list supplier, then linked to that vendor or created in QuickBooks after it is saved.
class SupplierFormScreen : public QWidget {
public:
    SupplierFormScreen(state::ProviderContainer& container, AccountNavigation nav, SupplierFormInputs inputs,
                       QWidget* parent = nullptr);
    ~SupplierFormScreen() override;

    bool isEditing() const { return inputs_.supplier.has_value(); }
    SupplierFormValues values() const;
    // The plain text fields ("name", "email", "city", "website"...); the numbers and the street have their
    // own inputs.
    AppFormField* field(const QString& key) const { return fields_.value(key); }
    PhoneInputField* phoneInput(const QString& key) const;
    AddressAutocompleteField* addressInput() const { return address_; }
    // The text of any of the twelve fields by its key: what is saved.
    QString fieldText(const QString& key) const;
    // Writes a field as the lookups do; a number is shown in its country's mask.
    void setFieldText(const QString& key, const QString& text);
    // A place picked in the street suggestions: each part that came with it replaces its field.
    void applyPickedAddress(const AddressDetails& address);
    void toggleCategory(const QString& key);
    void setLogo(std::optional<QString> logoUrl);
    QCoro::Task<> save();
    bool isSaving() const { return saving_; }
    SupplierNameLookup* nameLookup() const { return lookup_; }
    // Copies a QuickBooks vendor into the form and links the new supplier to it on save.
    void fillFromVendor(const Json& vendor);
    void clearChosenVendor();
    // Copies a price-list supplier into the form; the creation then carries its material id.
    void fillFromPriceList(const Supplier& supplier);
    void clearPriceListSupplier();
    void setCreateOnQuickBooks(bool on);
    const std::optional<QString>& chosenVendorId() const { return qbVendorId_; }
    const std::optional<QString>& materialId() const { return materialId_; }
    bool isQuickBooksConnected() const;

private:
    void build();
    void renderBanners();
    QWidget* buildLogo();
    QWidget* buildDocumentsCard();
    QWidget* buildCategories();
    void onNameChanged(const QString& name);
    QCoro::Task<> openVendorDialog();
    QCoro::Task<> openPriceListDialog();

    state::ProviderContainer& container_;
    AccountNavigation nav_;
    SupplierFormInputs inputs_;
    SupplierFormValues start_;
    QHash<QString, AppFormField*> fields_;
    PhoneInputField* phone_ = nullptr;
    PhoneInputField* whatsapp_ = nullptr;
    // The numbers as saved: "+", the calling code and the digits, or what they were loaded as.
    QString phoneText_;
    QString whatsappText_;
    AddressAutocompleteField* address_ = nullptr;
    QStringList categories_;
    std::optional<QString> logoUrl_;
    bool logoChanged_ = false;
    bool saving_ = false;
    std::optional<QString> qbVendorId_;
    bool createOnQuickBooks_ = false;
    std::optional<Supplier> priceListSupplier_;
    std::optional<QString> materialId_;
    SupplierNameLookup* lookup_;
    QVBoxLayout* topBanners_ = nullptr;
    QVBoxLayout* lookupBanner_ = nullptr;
    QVBoxLayout* categoriesHost_ = nullptr;
    QVBoxLayout* logoHost_ = nullptr;
    QCheckBox* createOnQuickBooksBox_ = nullptr;
    QWidget* saveBar_ = nullptr;
    std::unique_ptr<state::ProviderSubscription> connectionWatch_;
};

}  // namespace hm
