#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "core/network/json_fwd.h"
#include "data/models/auth_company.h"
#include "data/models/crm/account.h"
#include "data/models/crm/client.h"
#include "data/models/crm/entity_prefill_data.h"
#include "presentation/common/payments/card_fee_default.h"
#include "presentation/common/selectors/address_lookup.h"
#include "presentation/features/client_form/client_form_values.h"

class QLabel;
class QVBoxLayout;
class QHBoxLayout;

namespace hm {

namespace state {
class ProviderContainer;
class ProviderSubscription;
}  // namespace state

class AddressAutocompleteField;
class AppDropdownField;
class AppFormField;
class ClientTagsField;
class ClientTypeSelector;
class DealerTypeSelector;
class DocumentLanguageField;
class FormSwitchRow;
class PhoneInputField;
class SaveButtonBar;
struct AddressDetails;

// What opens the form: the client to edit (none: a new client), a preset account, the onboarding flag
// and a prefill record.
struct ClientFormInputs {
    std::optional<Client> client;
    std::optional<QString> accountId;
    std::optional<QString> accountName;
    bool onboarding = false;
    std::optional<EntityPrefillData> prefill;
};

// What the form needs from outside the state container. Navigation goes through the app's router; the
// rest has working defaults.
struct ClientFormServices {
    std::function<void(const QString&)> push;
    std::function<void(const QString&)> go;
    std::function<bool()> canPop;
    std::function<void()> pop;
    std::function<std::optional<AuthCompany>()> company;
    std::optional<CardFeeDefault> cardFeeDefault;
    AddressLookup addressLookup;
    // The status of a plain HEAD request (no backend headers); a failure may throw.
    std::function<QCoro::Task<int>(QUrl)> headStatus;
    // The customer picked in the accounting import dialog; none when cancelled.
    std::function<QCoro::Task<std::optional<Json>>(QWidget*)> pickQbCustomer;
    // "project", "detail", "list" or none from the next-steps dialog.
    std::function<QCoro::Task<std::optional<QString>>(QWidget*)> nextSteps;
    // A yes/no question before a found picture replaces the current one.
    std::function<QCoro::Task<bool>(QWidget*)> confirmAvatarReplace;
    int duplicateDelayMs = 2000;
    int avatarLookupDelayMs = 800;

    // Fills every missing service with the app's own.
    void fillDefaults(state::ProviderContainer& container);
};

// The full-page form that creates or edits a client, in six cards: client type, basic information,
// pricing and terms, address, commission, notes and tags.
class ClientFormScreen : public QWidget {
public:
    ClientFormScreen(state::ProviderContainer& container, ClientFormInputs inputs,
                     ClientFormServices services, QWidget* parent = nullptr);
    ~ClientFormScreen() override;

    bool isEditing() const { return inputs_.client.has_value(); }
    bool isSaving() const { return saving_; }
    // The form's values with the fields' current texts.
    ClientFormValues currentValues() const;
    QString nameLabel() const;
    static QString clientSubtitle(const Client& client);

    AppFormField* nameField() const { return name_; }
    AppFormField* emailField() const { return email_; }
    AppFormField* cityField() const { return city_; }
    const QList<Client>& duplicateCandidates() const { return candidates_; }
    bool checkingDuplicates() const { return checking_; }
    QWidget* duplicateArea() const { return duplicateHost_; }
    QWidget* importBanner() const { return qbBannerHost_; }
    QWidget* accountFieldHost() const { return accountHost_; }
    const std::optional<QString>& avatarUrl() const { return values_.avatarUrl; }
    const std::optional<QString>& linkedQbCustomerId() const { return values_.linkedQbCustomerId; }

    void onNameChanged(const QString& text);
    QCoro::Task<QList<Client>> findDuplicateClients(QString name);
    QCoro::Task<void> submit();
    void onAddressSelected(const AddressDetails& address);
    void closeMapPreview();
    // Account field and sheet.
    bool showAccountField() const;
    void selectAccount(const Account& account);
    void accountCreated(const Account& account);
    void clearAccount();
    QCoro::Task<void> showAccountSelector();
    // Accounting import.
    QCoro::Task<void> showQbCustomerSearch();
    void fillFromQbCustomer(const Json& customer);
    void clearQbCustomer();
    // The e-mail avatar lookup's answer arrived with this status.
    QCoro::Task<void> applyAvatarLookup(QString email);
    void setAvatarChosen(std::optional<QString> url);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildCards();
    QWidget* buildTypeCard();
    QWidget* buildBasicCard();
    QWidget* buildPricingCard();
    QWidget* buildAddressCard();
    QWidget* buildCommissionCard();
    QWidget* buildNotesCard();
    void arrangeCards();
    void arrangeIdentity();
    void rebuildAvatar();
    void rebuildDuplicates();
    void rebuildAccountField();
    void rebuildQbBanner();
    void rebuildMap();
    void refreshVisibility();
    void setClientType(ClientType type);
    void onEmailChanged();
    void writeTexts();
    void setSaving(bool saving);
    void fillCreditLimitOnce();
    bool validate();
    QCoro::Task<void> afterCreate(Client client);
    QCoro::Task<void> showPostCreationDialog(Client client);
    void closeForm();
    void loadQbConnection();
    std::optional<AuthCompany> company() const;

    state::ProviderContainer& container_;
    ClientFormInputs inputs_;
    ClientFormServices services_;
    ClientFormValues values_;
    bool saving_ = false;
    bool wide_ = false;
    bool twoColumns_ = false;
    bool creditLimitFilled_ = false;
    bool hasQbConnection_ = false;

    // Set once the form has asked to be closed: nothing of its own changes after that.
    bool closed_ = false;
    // Duplicate check.
    bool checking_ = false;
    QList<Client> candidates_;
    int generation_ = 0;
    QTimer nameTimer_;
    QTimer emailTimer_;

    std::vector<std::shared_ptr<state::ProviderSubscription>> watches_;
    std::optional<QList<Account>> accounts_;
    bool accountsFailed_ = false;

    QVBoxLayout* cardsLayout_ = nullptr;
    QWidget* cardsHost_ = nullptr;
    QList<QWidget*> cards_;  // type, basic, pricing, address, commission, notes
    QWidget* identityHost_ = nullptr;
    QWidget* avatarHost_ = nullptr;
    QWidget* qbBannerHost_ = nullptr;
    QWidget* duplicateHost_ = nullptr;
    QWidget* accountHost_ = nullptr;
    QWidget* mapHost_ = nullptr;
    QWidget* creditBox_ = nullptr;
    QWidget* commissionBox_ = nullptr;
    QWidget* dealerTypeBox_ = nullptr;
    ClientTypeSelector* typeSelector_ = nullptr;
    DealerTypeSelector* dealerTypes_ = nullptr;
    QWidget* phoneRow_ = nullptr;
    AppFormField* name_ = nullptr;
    AppFormField* account_ = nullptr;
    AppFormField* email_ = nullptr;
    PhoneInputField* phone_ = nullptr;
    PhoneInputField* cell_ = nullptr;
    DocumentLanguageField* language_ = nullptr;
    FormSwitchRow* createAccount_ = nullptr;
    AppFormField* discount_ = nullptr;
    AppFormField* creditLimit_ = nullptr;
    AppFormField* creditNotes_ = nullptr;
    AddressAutocompleteField* street_ = nullptr;
    AppFormField* line2_ = nullptr;
    AppFormField* city_ = nullptr;
    AppFormField* state_ = nullptr;
    AppFormField* zip_ = nullptr;
    AppFormField* country_ = nullptr;
    AppDropdownField* commissionType_ = nullptr;
    AppDropdownField* rateType_ = nullptr;
    AppFormField* commissionPct_ = nullptr;
    AppFormField* commissionFixed_ = nullptr;
    AppFormField* commissionNotes_ = nullptr;
    AppFormField* notes_ = nullptr;
    ClientTagsField* tags_ = nullptr;
    SaveButtonBar* saveBar_ = nullptr;
};

}  // namespace hm
