#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "data/models/billing/tax_rate.h"
#include "data/models/team_member.h"
#include "presentation/common/payments/card_fee_default.h"
#include "presentation/common/selectors/address_lookup.h"
#include "presentation/features/account_form/account_form_state.h"
#include "presentation/features/accounts/account_navigation.h"

class QVBoxLayout;
class QScrollArea;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

class SaveButtonBar;
class AppFormField;
class AppDropdownField;

// What the account form needs from the signed-in company; every hook is optional.
struct AccountFormServices {
    std::function<double()> discountCeiling;  // the company's highest client discount; 100 without one
    std::optional<CardFeeDefault> cardFeeDefault;
    AddressLookup addressLookup;
};

// The one screen that creates and edits an account: identity and contact data, address with its map
// position, billing defaults (terms, discount, tax, surcharge, credit limit) and the default commission. A
// create closes with the new Account, an update with true.
class AccountFormScreen : public QWidget {
public:
    AccountFormScreen(state::ProviderContainer& container, AccountNavigation navigation,
                      std::optional<Account> account, std::optional<EntityPrefillData> prefill,
                      AccountFormServices services = {}, QWidget* parent = nullptr);
    ~AccountFormScreen() override;

    bool isEditing() const { return account_.has_value(); }
    bool isSaving() const { return saving_; }
    AccountFormState& formState() { return state_; }
    const AccountFormState& formState() const { return state_; }
    // Validates, then creates or updates; a second call while one runs does nothing.
    QCoro::Task<> submit();
    void rebuild();
    static constexpr int kPairedFrom = 900;
    static constexpr int kTwoColumnsFrom = 1024;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* basicCard(bool paired);
    QWidget* addressCard();
    QWidget* pricingCard();
    QWidget* commissionCard();
    QWidget* notesCard();
    QWidget* avatarPicker();
    QWidget* typeDropdown();
    QWidget* statusDropdown();
    QWidget* managerSelector();
    QWidget* taxRateSelector();
    QWidget* paymentTermsField();
    QWidget* mapPreview();
    QWidget* switchTile(const QString& title, const QString& subtitle, bool value,
                        std::function<void(bool)> set);
    AppFormField* textField(const QString& label, QString* target, const QString& helper = {},
                            std::optional<char16_t> icon = std::nullopt);
    QString currencyCode() const;
    bool validate();
    void loadCompanyLists();
    void editAvatar();

    state::ProviderContainer& container_;
    AccountNavigation nav_;
    std::optional<Account> account_;
    AccountFormServices services_;
    AccountFormState state_;
    bool saving_ = false;
    bool moneyFilled_ = false;
    int layoutWidth_ = 0;
    QVBoxLayout* body_;
    SaveButtonBar* saveBar_ = nullptr;
    QVBoxLayout* barHost_;
    QList<AppFormField*> validated_;
    std::optional<QList<TaxRate>> taxRates_;
    bool taxRatesFailed_ = false;
    std::optional<QList<TeamMember>> members_;
    bool membersFailed_ = false;
    std::unique_ptr<state::ProviderSubscription> typesWatch_;
    std::unique_ptr<state::ProviderSubscription> pricingWatch_;
};

}  // namespace hm
